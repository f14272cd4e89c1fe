#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// The content of a row of one day's logins: the client's name, e-mail address and how many
// times the client signed in that day.
class HalvernsDailyLoginItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit HalvernsDailyLoginItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    QLabel* name() const { return m_name; }
    QLabel* email() const { return m_email; }
    QLabel* count() const { return m_count; }

private:
    QVariant m_data;
    QLabel* m_name;
    QLabel* m_email;
    QLabel* m_count;
};
