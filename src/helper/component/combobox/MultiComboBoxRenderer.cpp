/*
 * Connects a list row to its check-and-label content, passing on the owning list's label field.
 */
#include "helper/component/combobox/MultiComboBoxRenderer.h"

#include "helper/component/combobox/MultiComboBoxRendererComponent.h"
#include "toolkit/ListView.h"

MultiComboBoxRenderer::MultiComboBoxRenderer(QWidget* parent)
    : GenericItemRenderer(parent)
    , m_component(new MultiComboBoxRendererComponent) {
    setObjectName(QStringLiteral("multiComboBoxRenderer"));
    setComponent(m_component);
}

void MultiComboBoxRenderer::setData(const QVariant& data) {
    // The field goes in before the data, so the new item's label is read from the right field.
    if (const toolkit::ListView* list = owner())
        m_component->setLabelField(list->labelField());
    GenericItemRenderer::setData(data);
}
