#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
class QPushButton;

// The whiteboard row: the client and patient names, the activity's start and its note. A
// tap on a name opens that record and goes no further.
class WhiteboardRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit WhiteboardRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

private:
    QVariant m_data;
    QPushButton* m_lblClientName;
    QPushButton* m_lblPetName;
    QLabel* m_lblDate;
    QLabel* m_lblNote;
};
