#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// The content of a row of the web-site logins list: a folder picture and the group's code on
// a group's header row; the period and its count with the drill arrow on a period row.
class HalvernsLoginRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit HalvernsLoginRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    QLabel* folder() const { return m_folder; }
    QLabel* first() const { return m_first; }
    QLabel* second() const { return m_second; }
    QLabel* arrow() const { return m_arrow; }

private:
    QVariant m_data;
    QLabel* m_folder;
    QLabel* m_first;
    QLabel* m_second;
    QLabel* m_arrow;
};
