/*
 * Checks how two kinds of server answer become note rows: hospital notes inside an envelope, and
 * member documents in a bare list. In both cases the row is the incoming record itself with
 * derived fields written beside its own, so the tests convert and then read the variable they
 * built. Member rows also take the author from the shared user data, which initTestCase fills once
 * before the other tests. Sorting by time stamp is checked on its own.
 */
#include "../TimeZoneTestMain.h"
#include "ConverterFixtures.h"

#include "helper/converter/NotesConverter.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "toolkit/ArrayCollection.h"

#include <QTest>

namespace {

Record hospitalNote(int id, int replies, const QVariant& added) {
    Record note;
    note.set("NoteId", id);
    note.set("DateAdded", added);
    note.set("UserFullName", "Dr Vale");
    note.set("NoteType", "Patient");
    note.set("Content", "<b>Check</b> ears");
    note.set("IsArchived", false);
    note.set("PetName", "Rex");
    note.set("Subject", "Ears");
    note.set("TotalReplies", replies);
    return note;
}

QVariant subDocument(const QString& content) {
    Record part;
    part.set("Content", content);
    return QVariant::fromValue(part);
}

// The order of parts matters: the converter takes the note text from the first and the search key
// from the second.
Record document(const QString& id, const QVariantList& parts) {
    Record doc;
    doc.set("DocumentID", id);
    doc.set("Title", "Title " + id);
    doc.set("DateEntered", QDateTime(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC));
    doc.set("ExpireDate", QVariant());
    doc.set("SubDocuments", parts);
    return doc;
}

QVariant stamped(const QVariant& stamp) {
    Record note;
    note.set("NoteTimeStamp", stamp);
    return QVariant::fromValue(note);
}

} // namespace

class TestNotesConverter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hospitalNoteRows();
    void replyPlaceholder();
    void textResultGivesEmptyList();
    void missingResultGivesNoRows();
    void memberNotes();
    void encryptionMarker();
    void documentWithoutSubDocuments();
    void newestFirst();
    void secondRunGivesTheSameRows();
};

// ModelLocator is a singleton, so these names stay set for the whole run. They later come back as
// "Ada Quill" in FromUserFullName and "aquill" in FromUser.
void TestNotesConverter::initTestCase() {
    UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    user->setFirstName("Ada");
    user->setLastName("Quill");
    user->setUsername("aquill");
}

void TestNotesConverter::hospitalNoteRows() {
    const Record note = hospitalNote(1, 0, "06/01/2026 9:15:00 AM");
    const QVariant result =
        NotesConverter::transformGlobalNote(envelopeOf({QVariant::fromValue(note)}));
    const QVariantList rows = result.value<Record>().value("Result").toList();
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].value<Record>().isSameObject(note));
    QCOMPARE(note.value("NoteTimeStamp").toDateTime(), QDateTime(QDate(2026, 6, 1), QTime(9, 15)));
    QCOMPARE(note.value("FromUserFullName").toString(), QStringLiteral("Dr Vale"));
    QCOMPARE(note.value("NoteTypeString").toString(), QStringLiteral("Patient"));
    // The markup in Content is carried over unchanged; this converter does not strip tags.
    QCOMPARE(note.value("Note").toString(), QStringLiteral("<b>Check</b> ears"));
    QCOMPARE(note.value("Archived").toBool(), false);
    QCOMPARE(note.value("PatientName").toString(), QStringLiteral("Rex"));
    // Field names differ by case: the record arrives with "Subject", and the row is read through
    // "subject".
    QCOMPARE(note.value("subject").toString(), QStringLiteral("Ears"));
    QCOMPARE(note.value("isReply").toBool(), false);
    // With no replies ChildNote is null, not an empty list.
    QVERIFY(note.value("ChildNote").isNull());
    QCOMPARE(note.value("NoteId").toInt(), 1);
}

// Two replies still give a single child, a dummy whose time stamp field holds the text
// "Loading...". Code that reads NoteTimeStamp as a date has to expect that.
void TestNotesConverter::replyPlaceholder() {
    const Record note = hospitalNote(1, 2, "06/01/2026");
    NotesConverter::transformClientNote(envelopeOf({QVariant::fromValue(note)}));
    const QVariantList child = note.value("ChildNote").toList();
    QCOMPARE(child.size(), 1);
    QCOMPARE(child[0].value<Record>().value("isDummy").toBool(), true);
    QCOMPARE(child[0].value<Record>().value("NoteTimeStamp").toString(),
             QStringLiteral("Loading..."));
}

// A plain text or null answer becomes an empty list, so a caller can loop over the result without
// checking its type first.
void TestNotesConverter::textResultGivesEmptyList() {
    const QVariant result = NotesConverter::transformGlobalNote(QStringLiteral("Session expired"));
    QCOMPARE(result.metaType().id(), QMetaType::QVariantList);
    QVERIFY(result.toList().isEmpty());
    QVERIFY(NotesConverter::transformGlobalNote(QVariant()).toList().isEmpty());
}

// With Result absent, the same envelope still comes back and reads as having no rows.
void TestNotesConverter::missingResultGivesNoRows() {
    Record envelope;
    envelope.set("IsSuccess", true);
    const QVariant result = NotesConverter::transformClientNote(QVariant::fromValue(envelope));
    QVERIFY(envelope.value("Result").toList().isEmpty());
    QVERIFY(result.value<Record>().isSameObject(envelope));
}

void TestNotesConverter::memberNotes() {
    const Record doc = document("D1", {subDocument("Buy food"), subDocument("food")});
    const QVariantList rows =
        NotesConverter::GetNoteForCategoryConverter(QVariantList{QVariant::fromValue(doc)})
            .toList();
    QCOMPARE(rows.size(), 1);
    const Record note = rows[0].value<Record>();
    QCOMPARE(note.value("NoteTimeStamp"), doc.value("DateEntered"));
    QCOMPARE(note.value("FromUserFullName").toString(), QStringLiteral("Ada Quill"));
    QCOMPARE(note.value("NoteTypeString").toString(), QStringLiteral("VeDuzov"));
    QCOMPARE(note.value("Filter").toString(), QStringLiteral("VeDuzov"));
    QCOMPARE(note.value("Note").toString(), QStringLiteral("Buy food"));
    QCOMPARE(note.value("Archived").toBool(), false);
    QCOMPARE(note.value("Title").toString(), QStringLiteral("Title D1"));
    QCOMPARE(note.value("NoteId").toString(), QStringLiteral("D1"));
    // Neither part carries a marker, yet Encrypted is true: in these tests it goes with the
    // presence of a second part, not with the look of the text.
    QCOMPARE(note.value("Encrypted").toBool(), true);
    QCOMPARE(note.value("SearchKey").toString(), QStringLiteral("food"));
    QCOMPARE(note.value("FromUser").toString(), QStringLiteral("aquill"));
    // The parts stay on the record, so a later run can derive the same fields from them again.
    QCOMPARE(note.value("SubDocuments").toList().size(), 2);
}

// The "||ENC||" prefix is cut only when a second part exists: D1 gives "x9f", while D2, with one
// part, keeps its full text, counts as not encrypted and gets an empty search key.
void TestNotesConverter::encryptionMarker() {
    const Record twoParts = document("D1", {subDocument("||ENC||x9f"), subDocument("key")});
    const Record onePart = document("D2", {subDocument("||ENC||x9f")});
    NotesConverter::GetNoteForCategoryConverter(
        QVariantList{QVariant::fromValue(twoParts), QVariant::fromValue(onePart)});
    QCOMPARE(twoParts.value("Note").toString(), QStringLiteral("x9f"));
    QCOMPARE(twoParts.value("Encrypted").toBool(), true);
    QCOMPARE(onePart.value("Note").toString(), QStringLiteral("||ENC||x9f"));
    QCOMPARE(onePart.value("Encrypted").toBool(), false);
    QCOMPARE(onePart.value("SearchKey").toString(), QString(""));
}

void TestNotesConverter::documentWithoutSubDocuments() {
    Record doc = document("D3", {});
    // The helper always sets this field, so it is removed to test an absent list and not merely an
    // empty one.
    doc.remove("SubDocuments");
    const QVariantList rows =
        NotesConverter::GetNoteForCategoryConverter(QVariantList{QVariant::fromValue(doc)})
            .toList();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(doc.value("Note").toString(), QString(""));
    QCOMPARE(doc.value("Encrypted").toBool(), false);
}

// Stamps from January 2026, March 2026 and December 2025 come back in the order 1, 0, 2. Text
// stamps are accepted as well as date-times.
void TestNotesConverter::newestFirst() {
    const QVariantList list = {stamped(QDateTime(QDate(2026, 1, 2), QTime(8, 0))),
                               stamped(QDateTime(QDate(2026, 3, 1), QTime(8, 0))),
                               stamped(QDateTime(QDate(2025, 12, 31), QTime(8, 0)))};
    const QVariantList sorted = NotesConverter::sortNoteByTimeStamp(list);
    QCOMPARE(sorted[0], list[1]);
    QCOMPARE(sorted[1], list[0]);
    QCOMPARE(sorted[2], list[2]);
    const QVariantList texts = NotesConverter::sortNoteByTimeStamp(
        QVariantList{stamped("2026-01-02"), stamped("2026-03-01")});
    QCOMPARE(texts[0].value<Record>().value("NoteTimeStamp").toString(),
             QStringLiteral("2026-03-01"));

    toolkit::ArrayCollection collection(list);
    // A collection is sorted in place and the same pointer is returned, whereas a plain list comes
    // back as a new one and the input keeps its order.
    QCOMPARE(NotesConverter::sortNoteByTimeStamp(&collection), &collection);
    QCOMPARE(collection.getItemAt(0), list[1]);
    QCOMPARE(collection.getItemAt(2), list[2]);
}

void TestNotesConverter::secondRunGivesTheSameRows() {
    // Note 1 already has its placeholder child on the second run and must not gain another; note 2
    // covers the null ChildNote.
    verifyStable(NotesConverter::transformGlobalNote,
                 envelopeOf({QVariant::fromValue(hospitalNote(1, 2, "06/01/2026")),
                             QVariant::fromValue(hospitalNote(2, 0, "06/02/2026"))}));
    // Note already reads "x9f" when the second run starts, and it has to come out as "x9f" again.
    verifyStable(NotesConverter::GetNoteForCategoryConverter,
                 QVariantList{QVariant::fromValue(
                     document("D1", {subDocument("||ENC||x9f"), subDocument("key")}))});
}

TIMEZONE_TEST_MAIN(TestNotesConverter)
#include "tst_notesconverter.moc"
