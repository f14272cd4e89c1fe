/*
 * Shows a note as a plain heading over a read-only rich text box that grows to fit its content
 * instead of scrolling. setData() fills both parts; the text change and later resizes lead to
 * fitText(), which fixes the box height. heightForWidth() uses the same noteHeight() measurement,
 * so the height reported to the layout and the real box agree.
 */
#include "view/record/petinfo/radiology/PetRadiologyDetailItemRendererComponent.h"

#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "toolkit/ResourcelessDocument.h"
#include "toolkit/RichTextField.h"
#include "view/record/RecordText.h"

#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

PetRadiologyDetailItemRendererComponent::PetRadiologyDetailItemRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_heading(new QLabel(this))
    , m_text(new toolkit::RichTextField(this)) {
    m_heading->setObjectName(QStringLiteral("lblHeading"));
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setProperty("styleName", QStringLiteral("name"));
    m_text->setObjectName(QStringLiteral("txtNote"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse input passes through the text box, so a tap on the note reaches the row beneath it.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    // Zero side margins make the text box as wide as this widget. fitText() relies on that when it
    // measures with width(), and heightForWidth() leaves out vertical margins for the same reason.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_heading);
    column->addWidget(m_text);
    connect(m_text, &QTextEdit::textChanged, this,
            &PetRadiologyDetailItemRendererComponent::fitText);
}

QString PetRadiologyDetailItemRendererComponent::noteHtml(const QVariant& note) {
    // Pictures would load nothing anyway: leave them out rather than show empty frames.
    const QString html = Record::from(note)
                             .value(QStringLiteral("Value"))
                             .toString()
                             .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return Utility::removeTagsFromString(html, {QStringLiteral("img")});
}

int PetRadiologyDetailItemRendererComponent::noteHeight(int width) const {
    // Measured as shown: the note's markup may name pictures or local files, read by neither.
    const int frame = 2 * m_text->frameWidth();
    // A separate document is laid out so that measuring at a trial width does not disturb the
    // visible one. Font and margin are copied because both affect where lines wrap and how high
    // they are.
    toolkit::ResourcelessDocument document;
    document.setDefaultFont(m_text->font());
    document.setDocumentMargin(m_text->document()->documentMargin());
    document.setHtml(m_text->toHtml());
    document.setTextWidth(width - frame);
    // Rounded up so that a fraction of a pixel is not cut off. With a text height of 41.2 and no
    // frame this gives 42 + 10 + 0 = 52.
    return int(std::ceil(document.size().height())) + 10 + frame;
}

int PetRadiologyDetailItemRendererComponent::heightForWidth(int width) const {
    // The box as tall as fitText() makes it, its frame too: nothing of it is cut.
    return m_heading->sizeHint().height() + layout()->spacing() + noteHeight(width);
}

void PetRadiologyDetailItemRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record note = Record::from(data);
    const QString author = RecordText::field(note, QStringLiteral("Author"));
    const QString date = RecordText::dateText(note.value(QStringLiteral("DateEntered")));
    // Without an author the heading is the date alone, with no leading dash.
    m_heading->setText(author.isEmpty() ? date : author + QStringLiteral(" - ") + date);
    m_text->clear();
    m_text->setHtml(noteHtml(data));
}

void PetRadiologyDetailItemRendererComponent::fitText() {
    m_text->setFixedHeight(noteHeight(width()));
}

void PetRadiologyDetailItemRendererComponent::resizeEvent(QResizeEvent* event) {
    // A new width wraps the text differently, so the height is measured again. fitText() changes
    // only the height of the box, not this widget's width, so the wrapping stays settled.
    QWidget::resizeEvent(event);
    fitText();
}
