#pragma once

#include <QWidget>

class MultiComboBoxRendererComponent;

// The row host of the multi-select picker: holds one MultiComboBoxRendererComponent, 10 pixels
// in from each edge, and hands it the row's item and the list's label field.
class MultiComboBoxRenderer : public QWidget {
    Q_OBJECT

public:
    explicit MultiComboBoxRenderer(const QString& labelField, QWidget* parent = nullptr);

    void setData(const QVariant& data);
    MultiComboBoxRendererComponent* component() const { return m_component; }

private:
    MultiComboBoxRendererComponent* m_component;
};
