#pragma once

#include <QTextEdit>

class QLabel;

namespace toolkit {

// A multi-line text field that holds rich (HTML) text, with a prompt; the one place where
// markup is shown. It loads no resource: image sources stay unread, local or remote. The prompt
// shows while the field is empty, or always while it is set to cover the text (a field whose owner
// treats it as empty whatever it holds).
class RichTextField : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextField(QWidget* parent = nullptr);

    QString prompt() const { return m_promptText; }
    void setPrompt(const QString& prompt);
    void setPromptCoversText(bool covers);
    bool isPromptShown() const;

signals:
    // A tap on the field (before the text takes the focus).
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updatePrompt();

    QLabel* m_prompt;
    QString m_promptText;
    bool m_promptCoversText = false;
};

} // namespace toolkit
