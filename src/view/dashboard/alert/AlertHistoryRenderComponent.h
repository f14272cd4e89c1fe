#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// The alert history row: the alert's text and its time. It reacts to no tap.
class AlertHistoryRenderComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit AlertHistoryRenderComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QLabel* m_text;
    QLabel* m_date;
};
