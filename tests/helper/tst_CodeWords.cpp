/*
 * Checks the lookups that turn codes from the server into words for the screen. words picks a
 * lookup by its kind from one table of functions, which works because they all take a QVariant and
 * return a QString. Its rows cover known, unknown and absent codes. assignees takes a whole list
 * of user records and joins the names that remain.
 */
#include "helper/CodeWords.h"
#include "platform/amf/Record.h"

#include <QTest>

#include <functional>

// Known codes read as words, one table per kind; an unknown code shows as sent.
class TestCodeWords : public QObject {
    Q_OBJECT

    using Lookup = std::function<QString(const QVariant&)>;

private slots:
    void words_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("word");
        QTest::newRow("a status") << "status" << QVariant("UnArchived") << "Not archived";
        QTest::newRow("a status read as a word") << "status" << QVariant("Pending") << "Pending";
        // Even an unknown status is cleaned before it shows: the tags go and the entity becomes a
        // plain blank.
        QTest::newRow("an unknown status with markup")
            << "status" << QVariant("<b>On&nbsp;hold</b>") << "On hold";
        QTest::newRow("a kept appointment") << "appointment" << QVariant("1") << "Kept";
        // The code may come as a number or as text; both find their word.
        QTest::newRow("a canceled one") << "appointment" << QVariant(2) << "Canceled";
        QTest::newRow("a no-show") << "appointment" << QVariant("3") << "No show";
        QTest::newRow("a rescheduled one") << "appointment" << QVariant("4") << "Rescheduled";
        QTest::newRow("a late one") << "appointment" << QVariant("5") << "Late";
        // 0 is a known code that stands for no status, so it gives an empty text and not a 0.
        QTest::newRow("an appointment without status")
            << "appointment" << QVariant("0") << QString();
        QTest::newRow("an image note") << "note" << QVariant("ImagePDF") << "Image/PDF";
        QTest::newRow("an invoice note") << "note" << QVariant("InvoicesItem") << "Invoice Items";
        QTest::newRow("an uncategorized note")
            << "note" << QVariant("Uncategories") << "Uncategorized";
        QTest::newRow("a patient note") << "note" << QVariant("Patient") << "Patient";
        QTest::newRow("an unknown category") << "note" << QVariant("Boarding") << "Boarding";
        QTest::newRow("no category") << "note" << QVariant() << QString();
        QTest::newRow("a digital X-ray") << "modality" << QVariant("DX") << "Digital X-ray";
        QTest::newRow("an ultrasound") << "modality" << QVariant("US") << "Ultrasound";
        QTest::newRow("an unknown modality") << "modality" << QVariant("PX") << "PX";
        QTest::newRow("the settings entry") << "menu" << QVariant("Setting") << "Settings";
        QTest::newRow("a menu entry that reads well") << "menu" << QVariant("Tasks") << "Tasks";
        QTest::newRow("grams") << "unit" << QVariant("gm") << "g";
        // fromUtf8 fixes how the bytes of the micro sign are read.
        QTest::newRow("micrograms") << "unit" << QVariant("ug") << QString::fromUtf8("µg");
        QTest::newRow("kilograms") << "unit" << QVariant("kg") << "kg";
        // This lookup gets a name and no id, so the name alone has to settle who counts as having
        // left.
        QTest::newRow("a member who left")
            << "assignee" << QVariant("Dr. Former") << "Former staff member";
        QTest::newRow("a member") << "assignee" << QVariant("Dr. Hale") << "Dr. Hale";
    }
    void words() {
        QFETCH(QString, kind);
        QFETCH(QVariant, code);
        QFETCH(QString, word);
        const QHash<QString, Lookup> tables{
            {"status", &CodeWords::status},     {"appointment", &CodeWords::appointmentStatus},
            {"note", &CodeWords::noteCategory}, {"modality", &CodeWords::modality},
            {"menu", &CodeWords::menuEntry},    {"unit", &CodeWords::unit},
            {"assignee", &CodeWords::assignee}};
        // A kind missing from the table would give an empty function, and calling that throws, so
        // a new kind in the rows needs an entry above.
        QCOMPARE(tables.value(kind)(code), word);
    }

    // A task's assignees: no one for user id 0, a member who left by what they were.
    void assignees() {
        const auto user = [](const char* name, int id) {
            return QVariant::fromValue(Record::fromMap({{"Name", name}, {"UniqueId", id}}));
        };
        // The user with id 0 is dropped before the names are joined, so neither the word nor a
        // stray comma stays between the other two.
        QCOMPARE(CodeWords::assignees(QVariantList{user("Sam Lee", 10), user("Unassigned", 0),
                                                   user("Dr. Former", 44)}),
                 "Sam Lee, Former staff member");
        QCOMPARE(CodeWords::assignees(QVariantList{user("Unassigned", 0)}), QString());
        // A record without an id isn't taken for id 0: its name is kept, with the markup removed.
        QCOMPARE(CodeWords::assignees(QVariantList{
                     QVariant::fromValue(Record::fromMap({{"Name", "<b>Dr. Ortiz</b>"}}))}),
                 "Dr. Ortiz");
    }
};

QTEST_MAIN(TestCodeWords)
#include "tst_CodeWords.moc"
