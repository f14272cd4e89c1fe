#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One mailbox folder: the folder icon, its title, the badge of new messages (hidden at 0)
// and the arrow. A sub-folder listed among the top-level folders is indented.
class KindpostFolderRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit KindpostFolderRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QLabel* m_icon;
    QLabel* m_title;
    QLabel* m_badge;
    QLabel* m_arrow;
};
