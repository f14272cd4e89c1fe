/*
 * Places an InvoiceHistoryRendererComponent in a generic list row and adds no behaviour of its
 * own.
 */
#include "view/record/petinfo/invoice/InvoiceHistoryRendererClass.h"

#include "view/record/petinfo/invoice/InvoiceHistoryRendererComponent.h"

InvoiceHistoryRendererClass::InvoiceHistoryRendererClass(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new InvoiceHistoryRendererComponent);
}
