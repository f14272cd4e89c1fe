#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class QLabel;

// A tracked link of the link tracker: six lines, its title, the site it leads to (`path`),
// the whole address, its clicks, its last click and where the link was sent from. No tap of
// its own: the list opens the link.
class LinkTrackerRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit LinkTrackerRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    QList<QLabel*> lines() const { return m_lines; }
    // The whole address, as the server sent it.
    QString urlLink() const { return m_urlLink; }

private:
    void fitAddress();

    QVariant m_data;
    QString m_urlLink;
    QList<QLabel*> m_lines;
};
