#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the notes lists: one NoteItemRendererComp, inset by the density's margin.
class NoteItemRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit NoteItemRenderer(QWidget* parent = nullptr);
};
