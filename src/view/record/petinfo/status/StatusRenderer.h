#pragma once

#include "helper/component/GenericItemRenderer.h"

// The status editor's row host: one check box row per status.
class StatusRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit StatusRenderer(QWidget* parent = nullptr);
};
