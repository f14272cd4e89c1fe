/*
 * Shows one staff note as a row: setData() reads the record and fills author, date and text from
 * it, so the row keeps no note data besides m_data and what its widgets show. The text passes
 * through noteHtml(), which reduces it to a few inline tags before the viewer gets it. The row's
 * height is taken from its layout for the width at hand.
 */
#include "view/halverns/clientmessage/renderer/MessageNotesRendererItem.h"

#include "helper/DateUtils.h"
#include "helper/DisplayText.h"
#include "helper/HTMLSanitizer.h"
#include "helper/Utility.h"
#include "helper/converter/KindpostConverter.h"
#include "platform/amf/Record.h"
#include "toolkit/SafeHtmlViewer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QVBoxLayout>

MessageNotesRendererItem::MessageNotesRendererItem(QWidget* parent)
    : QWidget(parent)
    , m_author(new QLabel(this))
    , m_date(new QLabel(this))
    , m_text(new toolkit::SafeHtmlViewer(this)) {
    setObjectName(QStringLiteral("messageNoteRow"));
    m_author->setObjectName(QStringLiteral("lblAuthor"));
    m_date->setObjectName(QStringLiteral("lblDate"));
    m_text->setObjectName(QStringLiteral("txtNote"));
    // Plain text keeps a "<" in an author's name as a character; QLabel's automatic detection
    // could take it for markup.
    for (QLabel* label : {m_author, m_date})
        label->setTextFormat(Qt::PlainText);
    m_author->setProperty("styleName", QStringLiteral("name"));
    m_text->setFitsContent(true);
    // The row takes the taps; the text only shows.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("separator"));
    line->setFrameShape(QFrame::HLine);
    auto* top = new QHBoxLayout;
    top->addWidget(m_author, 1);
    top->addWidget(m_date);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(top);
    column->addWidget(line);
    column->addWidget(m_text);
}

QString MessageNotesRendererItem::noteHtml(const QVariant& content) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // "<br/>" is a kept break like "<br>"; any other tag that goes leaves its words apart.
    static const QRegularExpression selfClosingBreak(QStringLiteral("<br\\s*/>"),
                                                     QRegularExpression::CaseInsensitiveOption);
    // Breaks are rewritten before the tags are stripped, and white space is folded afterwards, so
    // gaps left by removed tags fold too: "a<br />b", two line ends and "c" become "a<br>b c". The
    // sanitiser comes last and sees the final string.
    QString text = content.toString().replace(selfClosingBreak, QStringLiteral("<br>"));
    text = Utility::stripHtmlTags(text, QStringLiteral("br, b, i, u"), Utility::WordGaps::Keep);
    return HTMLSanitizer::clean(text.replace(blanks, QStringLiteral(" ")));
}

int MessageNotesRendererItem::heightForWidth(int width) const {
    return layout()->heightForWidth(width);
}

void MessageNotesRendererItem::setData(const QVariant& data) {
    m_data = data;
    const Record note = Record::from(data);
    m_author->setText(
        DisplayText::of(note.value(QStringLiteral("CreatedBy")), DisplayText::Breaks::Blanks));
    m_date->setText(
        KindpostConverter::dateText(DateUtils::toDate(note.value(QStringLiteral("DateAdded")))));
    m_text->setHtml(noteHtml(note.value(QStringLiteral("Content"))));
    // New text can need another height, so the layouts above are told to ask for the size again.
    m_text->updateGeometry();
}
