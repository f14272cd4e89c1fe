#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the visit list.
class SoapRendererClas : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit SoapRendererClas(QWidget* parent = nullptr);
};
