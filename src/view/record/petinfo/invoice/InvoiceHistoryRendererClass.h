#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the invoice list.
class InvoiceHistoryRendererClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit InvoiceHistoryRendererClass(QWidget* parent = nullptr);
};
