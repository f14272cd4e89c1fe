#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One lab test: its name, the day the order was received, the lab and whether it has been
// reviewed, beside the arrow that opens the result. A tap reaches the list.
class LabworkItemRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit LabworkItemRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QLabel* m_name;
    QLabel* m_date;
    QLabel* m_lab;
    QLabel* m_reviewed;
};
