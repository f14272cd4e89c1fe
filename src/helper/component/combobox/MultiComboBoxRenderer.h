#pragma once

#include "helper/component/GenericItemRenderer.h"

class MultiComboBoxRendererComponent;

// The row host of the multi-select picker: one MultiComboBoxRendererComponent, given the label
// field of the list that shows the row.
class MultiComboBoxRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit MultiComboBoxRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    MultiComboBoxRendererComponent* rowComponent() const { return m_component; }

private:
    MultiComboBoxRendererComponent* m_component;
};
