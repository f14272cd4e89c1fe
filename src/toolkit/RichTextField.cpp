/*
 * Shows the prompt as a label laid over the viewport, not as the editor's own placeholder, so it
 * can also hide text that is present. The prompt text, the cover flag and the emptiness of the
 * document decide whether it shows, and a change to one of them leads to updatePrompt().
 */
#include "toolkit/RichTextField.h"

#include "toolkit/ResourcelessDocument.h"

#include <QLabel>
#include <QMouseEvent>

namespace toolkit {

RichTextField::RichTextField(QWidget* parent)
    : QTextEdit(parent)
    , m_prompt(new QLabel(viewport())) {
    // Text typed, pasted or set here may come from a server: an image source must not make the
    // document read a local file (a plain QTextDocument reads any path it is given).
    setDocument(new ResourcelessDocument(this));
    setAcceptRichText(true);
    m_prompt->setObjectName(QStringLiteral("promptDisplay"));
    m_prompt->setTextFormat(Qt::PlainText);
    // Taps pass through to the viewport, so the field still emits tapped() and takes the focus
    // under the prompt.
    m_prompt->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Filled with the Base colour set below, the label hides the text beneath it.
    m_prompt->setAutoFillBackground(true);
    m_prompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_prompt->setWordWrap(true);
    m_prompt->setMargin(4);
    QPalette palette = m_prompt->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    m_prompt->setPalette(palette);
    m_prompt->hide();
    connect(this, &QTextEdit::textChanged, this, &RichTextField::updatePrompt);
}

void RichTextField::setPrompt(const QString& prompt) {
    m_promptText = prompt;
    m_prompt->setText(prompt);
    updatePrompt();
}

void RichTextField::setPromptCoversText(bool covers) {
    m_promptCoversText = covers;
    updatePrompt();
}

bool RichTextField::isPromptShown() const {
    // isVisible() would be false while the field's window is not shown; isHidden() tells the
    // label's own state.
    return !m_prompt->isHidden();
}

void RichTextField::mousePressEvent(QMouseEvent* event) {
    emit tapped();
    QTextEdit::mousePressEvent(event);
}

void RichTextField::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // The label is in no layout, so it has to follow the viewport by hand.
    m_prompt->setGeometry(viewport()->rect());
}

void RichTextField::updatePrompt() {
    const bool show = !m_promptText.isEmpty() && (m_promptCoversText || document()->isEmpty());
    m_prompt->setGeometry(viewport()->rect());
    m_prompt->setVisible(show);
}

} // namespace toolkit
