#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;

// One row of the status editor: a check box with the row's StatusName, ticked while the
// row's Selected is true. Ticking sets Selected on the row and bubbles "selectionChange".
// The row host draws the stroke between rows.
class StatusRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit StatusRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QCheckBox* check() const { return m_check; }

private:
    QVariant m_data;
    QCheckBox* m_check;
};
