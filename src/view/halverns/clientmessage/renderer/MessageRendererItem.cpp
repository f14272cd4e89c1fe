/*
 * Fills one row of the message list from a message record and lets the user tick it. setData() can
 * run again with another message, so it sets the tick, the icons and the texts anew, the tick
 * being read from the record. A tap on the box goes the other way: the handler flips the box, then
 * tickTapped() writes the state to the record and bubbles the event.
 */
#include "view/halverns/clientmessage/renderer/MessageRendererItem.h"
#include "helper/DisplayText.h"
#include "helper/SkinPictures.h"
#include "helper/component/ConsumedTap.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/Events.h"
#include "toolkit/Picture.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Key shared by setData() and tickTapped(); with two different keys a tick would be lost once the
// row is filled again.
const QString SELECTED = QStringLiteral("selected");
constexpr int PREVIEW_LENGTH = 90;

QLabel* textLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Mail text is shown as characters, so markup in a sender or subject is not rendered.
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

MessageRendererItem::MessageRendererItem(QWidget* parent)
    : QWidget(parent)
    , m_check(new QCheckBox(this))
    , m_status(new QLabel(this))
    , m_notes(new QLabel(this))
    , m_date(textLabel("lblDate", this))
    , m_name(textLabel("lblName", this))
    , m_heading(textLabel("lblHeading", this))
    , m_preview(textLabel("lblPreview", this))
    , m_arrow(new QLabel(this)) {
    setObjectName(QStringLiteral("messageRow"));
    m_check->setObjectName(QStringLiteral("checkStatus"));
    m_check->setMinimumSize(toolkit::Density::scaled(40), toolkit::Density::scaled(40));
    m_status->setObjectName(QStringLiteral("imgStatus"));
    m_notes->setObjectName(QStringLiteral("imgNotes"));
    m_arrow->setObjectName(QStringLiteral("imgArrow"));
    m_notes->setPixmap(toolkit::Picture::load(SkinPictures::path("note_sheet"),
                                              toolkit::Density::pick(16, 24, 32)));
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    m_preview->setWordWrap(true);
    m_heading->setWordWrap(true);

    m_name->setProperty("styleName", QStringLiteral("name"));
    auto* when = new QHBoxLayout;
    when->addWidget(m_date, 1);
    when->addWidget(m_notes);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_name);
    texts->addWidget(m_heading);
    texts->addLayout(when);
    texts->addWidget(m_preview);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(m_check, 0, Qt::AlignVCenter);
    row->addWidget(m_status, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(m_arrow, 0, Qt::AlignVCenter);

    // The box is flipped here by hand, and before tickTapped(), which reads the new state from it.
    ConsumedTap::install(m_check, [this] {
        m_check->setChecked(!m_check->isChecked());
        tickTapped();
    });
}

QString MessageRendererItem::previewText(const QVariant& body) {
    if (body.isNull() || !body.isValid())
        return QString();
    return DisplayText::of(body, DisplayText::Breaks::Blanks);
}

QString MessageRendererItem::statusIcon(const QVariant& status) {
    // The match is exact, so "new" in lower case or a missing status also gets the done icon.
    const QString text = status.toString();
    if (text == QLatin1String("New"))
        return QStringLiteral("task_new");
    if (text == QLatin1String("Hold"))
        return QStringLiteral("task_hold");
    return QStringLiteral("task_done");
}

int MessageRendererItem::heightForWidth(int width) const {
    return layout()->heightForWidth(width);
}

void MessageRendererItem::setData(const QVariant& data) {
    m_data = data;
    const Record message = Record::from(data);
    m_check->setChecked(message.value(SELECTED).toBool());
    const QString icon = statusIcon(message.value(QStringLiteral("InquiryStatus")));
    m_status->setPixmap(toolkit::Picture::load(SkinPictures::path(icon.toLatin1().constData()),
                                               toolkit::Density::pick(24, 36, 48)));
    m_status->setProperty("status", icon);
    m_notes->setVisible(message.value(QStringLiteral("HasNotes")).toBool());
    m_date->setText(
        DisplayText::of(message.value(QStringLiteral("newSentDate")), DisplayText::Breaks::Blanks));
    m_name->setText(
        DisplayText::of(message.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks));
    m_heading->setText(
        DisplayText::of(message.value(QStringLiteral("Subject")), DisplayText::Breaks::Blanks));
    // Two lines at most of the body: the rest is read in the detail.
    const QString preview = previewText(message.value(QStringLiteral("Message")));
    // A preview of 90 characters is shown whole; one of 91 is cut to 90, trimmed and given an
    // ellipsis, so the label gets at most 91.
    m_preview->setText(preview.size() > PREVIEW_LENGTH
                           ? preview.left(PREVIEW_LENGTH).trimmed() + QChar(0x2026)
                           : preview);
    const bool unread = message.value(QStringLiteral("Flag")).toString() == QLatin1String("Newly");
    // Qt does not re-evaluate a style sheet when a dynamic property changes, so the row and the
    // two labels are unpolished and polished again. This is done only on a change, which spares
    // the work when the next message is of the same kind. A new row lacks the property, which
    // counts as read.
    if (property("unread").toBool() != unread) {
        setProperty("unread", unread);
        for (QWidget* part : std::initializer_list<QWidget*>{this, m_heading, m_name}) {
            part->style()->unpolish(part);
            part->style()->polish(part);
        }
    }
}

void MessageRendererItem::tickTapped() {
    // Without a record there is nothing to tick and no event goes out. Otherwise the record is
    // written before the event, so a listener finds the new state in it.
    if (!Record::isRecord(m_data))
        return;
    Record message = Record::from(m_data);
    message.set(SELECTED, m_check->isChecked());
    toolkit::Events::bubble(this, QStringLiteral("ItemChecked"), m_check->isChecked());
}
