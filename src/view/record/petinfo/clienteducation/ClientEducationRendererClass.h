#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the associated-article list.
class ClientEducationRendererClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit ClientEducationRendererClass(QWidget* parent = nullptr);
};
