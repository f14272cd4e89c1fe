#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the web-site logins list (HalvernsLoginRendererComponent).
class HalvernLoginRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit HalvernLoginRenderer(QWidget* parent = nullptr);
};
