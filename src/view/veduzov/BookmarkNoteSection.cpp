/*
 * Moves a bookmark's note between the form's fields and the notes service's shapes. Reading
 * unpacks the answer's sub-documents and expiry date into the fields; saving writes the fields
 * into a note object the caller supplies. The encryption tick drives the search words' visibility,
 * and a separate flag remembers whether the note last read or saved was encrypted. That flag
 * follows the tick only when saved() is called, so the caller has to do so after a successful
 * save.
 */
#include "view/veduzov/BookmarkNoteSection.h"

#include "helper/Utility.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/FieldCaption.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "toolkit/FlowLine.h"
#include "vo/notes/VeDuzovNoteVo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The sub-documents of a note record, as a list whichever way the list arrived.
QVariantList subDocuments(const Record& note) {
    // A list is taken as it is. Otherwise the value is read as a wrapper record, and one without
    // keys counts as no sub-documents.
    const QVariant value = note.value(QStringLiteral("SubDocuments"));
    if (value.metaType().id() == QMetaType::QVariantList)
        return value.toList();
    const Record wrapper = Record::from(value);
    if (wrapper.isEmpty())
        return {};
    // Only the wrapper's first key is read, whatever its name: {k: [a, b]} gives [a, b], and {k:
    // a} gives [a].
    const QVariant inner = wrapper.value(wrapper.keys().value(0));
    return inner.metaType().id() == QMetaType::QVariantList ? inner.toList() : QVariantList{inner};
}

// An expiry date as the notes service writes it: a date, or ISO or "MM/dd/yyyy" text.
QDateTime expiryOf(const QVariant& value) {
    // A real date is turned into local time, so that the day shown is the user's own.
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().toLocalTime();
    const QString text = value.toString().trimmed();
    if (text.contains(QLatin1Char('/')))
        return Utility::stringToDate(text);
    // The first ten characters hold the ISO day; a time or zone after them is dropped and the day
    // starts at local midnight. Unreadable text gives an invalid date, which showNote() takes as
    // no expiry.
    const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

} // namespace

BookmarkNoteSection::BookmarkNoteSection(QWidget* parent)
    : QWidget(parent)
    , m_txtNote(new CustomTextArea(this))
    , m_chkEncrypt(new QCheckBox(tr("Encrypt"), this))
    , m_searchArea(new QWidget(this))
    , m_txtSearchWords(new QLineEdit(m_searchArea))
    , m_rbNoExpiry(new QRadioButton(tr("No expiry"), this))
    , m_rbExpiry(new QRadioButton(tr("Expires on"), this))
    , m_dtExpiry(new DateSelectComponent(this)) {
    setObjectName(QStringLiteral("noteArea"));
    m_txtNote->setObjectName(QStringLiteral("txtNote"));
    m_txtNote->setAccessibleName(tr("Note"));
    m_txtNote->promptext = tr("Write your note here");
    m_txtNote->setMinimumHeight(toolkit::Density::scaled(120));
    m_chkEncrypt->setObjectName(QStringLiteral("chkEncrypt"));
    m_searchArea->setObjectName(QStringLiteral("searchArea"));
    m_txtSearchWords->setObjectName(QStringLiteral("txtSearchWords"));
    m_rbNoExpiry->setObjectName(QStringLiteral("rbNoExpiry"));
    m_rbExpiry->setObjectName(QStringLiteral("rbExpiry"));
    m_dtExpiry->setObjectName(QStringLiteral("dtExpiry"));
    m_dtExpiry->setAccessibleName(tr("Expiry date"));

    auto* expiry = new QButtonGroup(this);
    expiry->addButton(m_rbNoExpiry);
    expiry->addButton(m_rbExpiry);
    m_rbNoExpiry->setChecked(true);

    auto* searchColumn = new QVBoxLayout(m_searchArea);
    searchColumn->setContentsMargins(0, 0, 0, 0);
    auto* explanation = new QLabel(
        QStringLiteral("As your note above will be encrypted, we will not able to include it in "
                       "any searches. Please add a few words below that we CAN search to help "
                       "find this note later."),
        m_searchArea);
    explanation->setObjectName(QStringLiteral("lblSearchHelp"));
    explanation->setWordWrap(true);
    searchColumn->addWidget(explanation);
    searchColumn->addWidget(m_txtSearchWords);
    // The tick starts off and toggled fires only on a change, so the first hiding has to be done
    // by hand.
    m_searchArea->hide();

    auto* noteColumn = new QVBoxLayout(this);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    noteColumn->addWidget(FieldCaption::create(tr("Note"), m_txtNote, this));
    noteColumn->addWidget(m_txtNote);
    noteColumn->addWidget(m_chkEncrypt);
    noteColumn->addWidget(m_searchArea);
    // The date goes below the two choices when they leave it no room.
    auto* expiryRow = new toolkit::FlowLine;
    expiryRow->addPart(m_rbNoExpiry);
    expiryRow->addPart(m_rbExpiry);
    expiryRow->addPart(m_dtExpiry, true);
    noteColumn->addLayout(expiryRow);

    // The signal also fires when code sets the tick, so showNote() and setEncrypted() need not
    // touch the search area themselves.
    connect(m_chkEncrypt, &QCheckBox::toggled, m_searchArea, &QWidget::setVisible);
    // Choosing a day implies that the note expires, so the user need not pick the choice as well.
    connect(m_dtExpiry, &DateSelectComponent::dateChange, this,
            [this] { m_rbExpiry->setChecked(true); });
}

// Checks the answer before changing anything. When the first sub-document has no text, the method
// returns early and the encryption flag keeps its old value too.
void BookmarkNoteSection::showNote(const QVariant& answer) {
    const Record note = Record::from(answer);
    const QVariantList documents = subDocuments(note);
    if (!Record::isRecord(answer) || documents.isEmpty() || !Record::isRecord(documents.first())) {
        clear();
        return;
    }
    QString text = Record::from(documents.first()).value(QStringLiteral("Content")).toString();
    if (text.isEmpty())
        return;
    // A second sub-document marks an encrypted note: the first then holds the text and the second
    // the search words.
    const bool encrypted = documents.size() > 1;
    m_wasEncrypted = encrypted;
    m_chkEncrypt->setChecked(encrypted);
    if (encrypted) {
        m_txtSearchWords->setText(
            Record::from(documents.at(1)).value(QStringLiteral("Content")).toString());
        // The mark is cut only where it is present, so "||ENC||abc" shows as "abc" and unmarked
        // text stays whole.
        if (text.startsWith(ENCRYPTED_MARK))
            text = text.mid(ENCRYPTED_MARK.size());
    }
    m_txtNote->setHtmlText(text);
    // fill() sends the text only while the field does not count as empty.
    m_txtNote->setIsEmpty(false);
    const QDateTime expiry = expiryOf(note.value(QStringLiteral("ExpireDate")));
    if (expiry.isValid()) {
        // The date goes in before the choice is made, here and in clear(), so the choice set last
        // is the one that stands.
        m_dtExpiry->setSelectedDate(expiry);
        m_rbExpiry->setChecked(true);
    } else {
        m_rbNoExpiry->setChecked(true);
    }
}

void BookmarkNoteSection::clear() {
    m_txtNote->clear();
    m_txtNote->isDefault();
    m_dtExpiry->setSelectedDate(QDateTime());
    m_rbNoExpiry->setChecked(true);
}

void BookmarkNoteSection::showPrompt() {
    m_txtNote->isDefault();
}

void BookmarkNoteSection::setEncrypted(bool encrypted) {
    m_chkEncrypt->setChecked(encrypted);
}

bool BookmarkNoteSection::isEncrypted() const {
    return m_chkEncrypt->isChecked();
}

bool BookmarkNoteSection::expires() const {
    return m_rbExpiry->isChecked();
}

QDateTime BookmarkNoteSection::expiry() const {
    return m_dtExpiry->selectedDate();
}

// Expiry and encryption are written only when chosen; otherwise those members of the note keep the
// values the caller gave them. The search words go out either way.
void BookmarkNoteSection::fill(VeDuzovNoteVo& note) const {
    if (expires())
        note.expiredDate = Utility::dateToString(expiry());
    // An empty note still goes out as an empty text, not as a missing one.
    note.content = m_txtNote->isEmpty() ? QString(0, QChar()) : m_txtNote->htmlText();
    note.searchText = m_txtSearchWords->text();
    if (isEncrypted())
        note.encrypted = QStringLiteral("true");
}
