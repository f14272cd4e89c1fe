/*
 * Keeps an explicit empty flag beside the rich text and switches the prompt with it. The flag is
 * not worked out from the content: setting an empty htmlText leaves it as it was.
 */
#include "helper/component/CustomTextArea.h"

#include <QRegularExpression>

CustomTextArea::CustomTextArea(QWidget* parent)
    : toolkit::RichTextField(parent) {
    setObjectName(QStringLiteral("customTextArea"));
    setPromptCoversText(true);
    connect(this, &toolkit::RichTextField::tapped, this, [this] {
        if (m_isEmpty)
            setIsEmpty(false);
    });
}

void CustomTextArea::setIsEmpty(bool empty) {
    m_isEmpty = empty;
    setPrompt(empty ? promptext : QString());
    emit isEmptyChange(empty);
}

QString CustomTextArea::htmlText() const {
    const QString html = toHtml();
    // The dot has to match line breaks as well, because the body that toHtml writes can span
    // several lines.
    static const QRegularExpression body(QStringLiteral("<body[^>]*>(.*)</body>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = body.match(html);
    return match.hasMatch() ? match.captured(1).trimmed() : html;
}

void CustomTextArea::setHtmlText(const QString& html) {
    if (!html.isEmpty())
        setIsEmpty(false);
    setHtml(html);
}

void CustomTextArea::isDefault() {
    setIsEmpty(true);
}
