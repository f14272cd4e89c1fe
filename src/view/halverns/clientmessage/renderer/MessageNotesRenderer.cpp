/*
 * Puts a MessageNotesRendererItem into the row and leaves the rest to GenericItemRenderer.
 */
#include "view/halverns/clientmessage/renderer/MessageNotesRenderer.h"

#include "view/halverns/clientmessage/renderer/MessageNotesRendererItem.h"

MessageNotesRenderer::MessageNotesRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new MessageNotesRendererItem);
}
