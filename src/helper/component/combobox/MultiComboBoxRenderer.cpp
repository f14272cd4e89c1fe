#include "helper/component/combobox/MultiComboBoxRenderer.h"

#include "helper/component/combobox/MultiComboBoxRendererComponent.h"

#include <QVBoxLayout>

MultiComboBoxRenderer::MultiComboBoxRenderer(const QString& labelField, QWidget* parent)
    : QWidget(parent)
    , m_component(new MultiComboBoxRendererComponent(this)) {
    setObjectName(QStringLiteral("multiComboBoxRenderer"));
    m_component->setLabelField(labelField);
    m_component->setMinimumHeight(40);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(m_component);
}

void MultiComboBoxRenderer::setData(const QVariant& data) {
    m_component->setData(data);
}
