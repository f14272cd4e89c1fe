#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One reminder: what is due and when, red (property "overdue") once its due moment has
// passed on the screen clock; the state "suspended" adds the line `lblSuspended`.
class ReminderRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    static inline const QString SUSPENDED = QStringLiteral("suspended");
    static inline const QString DEFAULT = QStringLiteral("default");

    explicit ReminderRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    QString state() const { return m_state; }

    static bool isOverdue(const QVariant& reminder);

private:
    QVariant m_data;
    QString m_state = DEFAULT;
    QLabel* m_text;
    QLabel* m_lblSuspended;
};
