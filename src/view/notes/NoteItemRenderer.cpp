/*
 * Makes a NoteItemRendererComp the content of the generic row host.
 */
#include "view/notes/NoteItemRenderer.h"

#include "view/notes/NoteItemRendererComp.h"

NoteItemRenderer::NoteItemRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new NoteItemRendererComp);
}
