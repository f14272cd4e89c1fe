#pragma once

#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLabel;

// One message of the client mailbox: the tick, the inquiry's status icon, the notes icon,
// the date, the sender, the subject, the preview of the body and the arrow. A tick
// writes the message's `selected` and bubbles "ItemChecked" with the new state; it does not
// open the message.
class MessageRendererItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit MessageRendererItem(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    // The body as one line of plain text: tags dropped, line ends and runs of blanks made
    // one blank, trimmed.
    static QString previewText(const QVariant& body);
    // The icon of an inquiry status: new, hold, or done for any other.
    static QString statusIcon(const QVariant& status);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    void tickTapped();

    QVariant m_data;
    QCheckBox* m_check;
    QLabel* m_status;
    QLabel* m_notes;
    QLabel* m_date;
    QLabel* m_name;
    QLabel* m_heading;
    QLabel* m_preview;
    QLabel* m_arrow;
};
