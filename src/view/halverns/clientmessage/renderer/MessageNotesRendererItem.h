#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
namespace toolkit {
class SafeHtmlViewer;
}

// One staff note of an inquiry: its author and date, a line, and its text with a few inline
// tags kept (sanitised, loading nothing).
class MessageNotesRendererItem : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit MessageNotesRendererItem(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    // The note's text as shown: "br, b, i, u" kept, runs of white space made one blank.
    static QString noteHtml(const QVariant& content);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QVariant m_data;
    QLabel* m_author;
    QLabel* m_date;
    toolkit::SafeHtmlViewer* m_text;
};
