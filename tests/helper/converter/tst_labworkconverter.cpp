/*
 * Checks how lab results are reshaped: values flagged against a range, ranges recovered from the
 * wrong field, text results moved, pending rows dropped, and groups of tests or studies given one
 * status. The converters write into shared records, so a test can read either the returned rows or
 * the record it built. Table-driven tests come in pairs, a _data slot that fills the rows and a
 * slot of the same name that runs once for each.
 */
#include "ConverterFixtures.h"

#include "helper/converter/LabworkConverter.h"

#include <QTest>

namespace {

// Value and ExactValue start out equal and the text fields empty, so a test changes only the field
// it is about. Empty bounds mean that there is no range.
Record parameter(int order, const QVariant& value, const QVariant& low, const QVariant& high) {
    Record row;
    row.set("Name", QStringLiteral("P%1").arg(order));
    row.set("Order", order);
    row.set("Value", value);
    row.set("ExactValue", value);
    row.set("TextValue", QString());
    row.set("MinimumValue", low);
    row.set("MaximumValue", high);
    row.set("Unit", "mg/dL");
    row.set("Comment", QString());
    return row;
}

// Sends one row through the whole converter. A dropped row gives an empty Record, on which each
// later check reads unset fields.
Record shaped(const Record& row) {
    const QVariantList rows =
        LabworkConverter::GetParamResultByTestAndPet(envelopeOf({QVariant::fromValue(row)}));
    return rows.isEmpty() ? Record() : rows[0].value<Record>();
}

QVariant item(const QString& status) {
    Record row;
    row.set("Status", status);
    return QVariant::fromValue(row);
}

// The field name decides the kind of group: "Test" for the lab converter, "Studies" for the
// radiology one.
QVariant group(const QString& field, const QVariantList& items) {
    Record row;
    row.set(field, items);
    return QVariant::fromValue(row);
}

QVariant paramRows(const QVariant& result) {
    return LabworkConverter::GetParamResultByTestAndPet(result);
}

} // namespace

class TestLabworkConverter : public QObject {
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void rangeRepair_data();
    void rangeRepair();
    void textValues();
    void pendingDroppedAndOrdered();
    void unassociatedGroups_data();
    void unassociatedGroups();
    void unassociatedShapes();
    void secondRunGivesTheSameRows();
};

// The range is 3.5 to 7.2 and its top counts as inside: 7.2 is normal, 7.3 is high and 3.4 is low.
// stat holds the word, and only the matching one of statL, statN and statH repeats it while the
// other two stay empty.
void TestLabworkConverter::flags_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("stat");
    QTest::addColumn<QString>("statL");
    QTest::addColumn<QString>("statN");
    QTest::addColumn<QString>("statH");
    QTest::newRow("at the top") << QVariant("7.2") << "normal"
                                << ""
                                << "normal"
                                << "";
    QTest::newRow("above") << QVariant("7.3") << "high"
                           << ""
                           << ""
                           << "high";
    QTest::newRow("below") << QVariant("3.4") << "low"
                           << "low"
                           << ""
                           << "";
    QTest::newRow("a number value") << QVariant(5.0) << "normal"
                                    << ""
                                    << "normal"
                                    << "";
}

void TestLabworkConverter::flags() {
    QFETCH(QVariant, value);
    QFETCH(QString, stat);
    QFETCH(QString, statL);
    QFETCH(QString, statN);
    QFETCH(QString, statH);
    // The low bound is text and the high bound a number, so the comparison must cope with both
    // forms, as well as with a value of either kind.
    const Record row = shaped(parameter(1, value, "3.5", 7.2));
    QCOMPARE(row.value("stat").toString(), stat);
    QCOMPARE(row.value("statL").toString(), statL);
    QCOMPARE(row.value("statN").toString(), statN);
    QCOMPARE(row.value("statH").toString(), statH);
}

// A whole range may arrive in one field. "3.5 - 7.2" in the minimum is split into 3.5 and 7.2 and
// the unit is kept; when the unit itself held the range, it is left empty. "10^3/uL" contains
// digits but is no range, so it stays in place and the bounds remain empty.
void TestLabworkConverter::rangeRepair_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("unit");
    QTest::newRow("range in the minimum") << "MinimumValue"
                                          << "3.5 - 7.2"
                                          << "3.5"
                                          << "7.2"
                                          << "mg/dL";
    QTest::newRow("range in the maximum") << "MaximumValue"
                                          << "10-20"
                                          << "10"
                                          << "20"
                                          << "mg/dL";
    QTest::newRow("range in the unit") << "Unit"
                                       << " 1.5-2 "
                                       << "1.5"
                                       << "2"
                                       << "";
    QTest::newRow("no range") << "Unit"
                              << "10^3/uL"
                              << ""
                              << ""
                              << "10^3/uL";
}

void TestLabworkConverter::rangeRepair() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QString, unit);
    // Both bounds start empty, so whatever they hold afterwards was taken from the text placed in
    // the chosen field.
    Record row = parameter(1, "5", "", "");
    row.set(field, text);
    LabworkConverter::repairLabResultValue(row);
    QCOMPARE(row.value("MinimumValue").toString(), low);
    QCOMPARE(row.value("MaximumValue").toString(), high);
    QCOMPARE(row.value("Unit").toString(), unit);
}

void TestLabworkConverter::textValues() {
    // On a row named "Comment" the text moves to the Comment field, and a dash takes the place of
    // the missing value.
    Record comment = parameter(1, "", "", "");
    comment.set("Name", "Comment");
    comment.set("TextValue", "Sample lipemic");
    const Record shapedComment = shaped(comment);
    QCOMPARE(shapedComment.value("ExactValue").toString(), QStringLiteral("-"));
    QCOMPARE(shapedComment.value("Comment").toString(), QStringLiteral("Sample lipemic"));

    // An ordinary row without a range treats "Positive" the same way: the word moves to Comment,
    // and both value fields show a dash.
    Record positive = parameter(2, "", "", "");
    positive.set("TextValue", "Positive");
    const Record shapedPositive = shaped(positive);
    QCOMPARE(shapedPositive.value("Value").toString(), QStringLiteral("-"));
    QCOMPARE(shapedPositive.value("ExactValue").toString(), QStringLiteral("-"));
    QCOMPARE(shapedPositive.value("Comment").toString(), QStringLiteral("Positive"));
    QCOMPARE(shapedPositive.value("stat").toString(), QString(""));

    // A text value against a range sets no flag at all.
    Record word = parameter(3, "", "1", "2");
    // With the range 1 to 2 the text lands in Value, where "Positive" above left a dash.
    word.set("TextValue", "Trace");
    const Record shapedWord = shaped(word);
    QCOMPARE(shapedWord.value("Value").toString(), QStringLiteral("Trace"));
    // An empty stat and an absent one both read as an empty string, so only contains can prove
    // that the field was not written.
    QVERIFY(!shapedWord.contains("stat"));
}

// A row is dropped whether "Pending" stands in Value or, with Value empty, in TextValue. The rest
// are sorted by Order as numbers, so 10, 3, 7 becomes 3, 7, 10; sorted as text, 10 would come
// first.
void TestLabworkConverter::pendingDroppedAndOrdered() {
    Record pending = parameter(1, "Pending", "1", "2");
    Record textPending = parameter(2, "", "1", "2");
    textPending.set("TextValue", "Pending");
    const QVariantList rows = LabworkConverter::GetParamResultByTestAndPet(envelopeOf(
        {QVariant::fromValue(parameter(10, "1", "0", "2")), QVariant::fromValue(pending),
         QVariant::fromValue(parameter(3, "1", "0", "2")), QVariant::fromValue(textPending),
         QVariant::fromValue(parameter(7, "1", "0", "2"))}));
    QStringList order;
    for (const QVariant& row : rows)
        order.append(row.value<Record>().value("Order").toString());
    QCOMPARE(order, (QStringList{"3", "7", "10"}));
}

// One "UnArchived" entry is enough to keep the group unarchived, while "Done" among archived
// entries does not. An empty group counts as unarchived, although nothing in it is open.
void TestLabworkConverter::unassociatedGroups_data() {
    QTest::addColumn<QVariantList>("statuses");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two of three archived")
        << QVariantList{"Archived", "Archived", "UnArchived"} << "UnArchived";
    QTest::newRow("all three archived")
        << QVariantList{"Archived", "Done", "Archived"} << "Archived";
    QTest::newRow("no tests") << QVariantList{} << "UnArchived";
}

void TestLabworkConverter::unassociatedGroups() {
    QFETCH(QVariantList, statuses);
    QFETCH(QString, expected);
    QVariantList items;
    for (const QVariant& status : statuses)
        items.append(item(status.toString()));
    // Both groups hold handles to the same item records, so flags written by either converter show
    // up in items.
    const QVariant lab = group("Test", items);
    const QVariant studies = group("Studies", items);
    LabworkConverter::generateUnAssociatedLab(envelopeOf({lab}));
    LabworkConverter::generateUnassociatedRadiology(QVariantList{studies});
    QCOMPARE(lab.value<Record>().value("Status").toString(), expected);
    QCOMPARE(studies.value<Record>().value("Status").toString(), expected);
    QCOMPARE(lab.value<Record>().value("selected").toBool(), false);
    for (const QVariant& entry : items)
        QCOMPARE(entry.value<Record>().value("selected"), QVariant(false));
}

void TestLabworkConverter::unassociatedShapes() {
    // A null result passes through as null instead of turning into an empty list.
    QVERIFY(LabworkConverter::generateUnAssociatedLab(QVariant()).isNull());
    const QVariant single = item("Archived");
    const QVariant envelope = envelopeOf(
        {group("Test", {item("UnArchived"), item("UnArchived")}), group("Test", {single})});
    // The first group has two tests and stays a group. The second has one, so that test's own
    // record takes the group's place in the list and keeps its status. The envelope that comes
    // back is the one passed in.
    const QVariant result = LabworkConverter::generateUnAssociatedLab(envelope);
    QVERIFY(result.value<Record>().isSameObject(envelope.value<Record>()));
    const QVariantList rows = result.value<Record>().value("Result").toList();
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[1].value<Record>().isSameObject(single.value<Record>()));
    QCOMPARE(rows[1].value<Record>().value("Status").toString(), QStringLiteral("Archived"));
    const QVariant list = LabworkConverter::generateUnassociatedRadiology(
        QVariantList{group("Studies", {item("UnArchived")})});
    QCOMPARE(list.toList()[0].value<Record>().value("Status").toString(),
             QStringLiteral("UnArchived"));
    // An envelope without a Result field must be accepted and still read as having no rows.
    Record noResult;
    LabworkConverter::generateUnAssociatedLab(QVariant::fromValue(noResult));
    QVERIFY(noResult.value("Result").toList().isEmpty());
}

void TestLabworkConverter::secondRunGivesTheSameRows() {
    Record positive = parameter(2, "", "", "");
    positive.set("TextValue", "Positive");
    // The first run moves 3.5 and 7.2 out of Unit and empties it, so the second run finds the
    // bounds filled and nothing left to split. The "Positive" row likewise comes back with dashes
    // as its values, and its comment must survive.
    Record inUnit = parameter(1, "4", "", "");
    inUnit.set("Unit", "3.5-7.2");
    verifyStable(paramRows, envelopeOf({QVariant::fromValue(positive), QVariant::fromValue(inUnit),
                                        QVariant::fromValue(parameter(3, "9", "1", "2"))}));
    // A group of one archived test becomes the test; shaping again must keep it archived.
    verifyStable(LabworkConverter::generateUnAssociatedLab,
                 envelopeOf({group("Test", {item("Archived")}),
                             group("Test", {item("Archived"), item("UnArchived")})}));
    // The empty group is included because its status has to come out the same on both runs.
    verifyStable(LabworkConverter::generateUnassociatedRadiology,
                 QVariantList{group("Studies", {item("Archived")}), group("Studies", {})});
}

// This main starts only a QCoreApplication, so a test added here must not create widgets.
QTEST_GUILESS_MAIN(TestLabworkConverter)
#include "tst_labworkconverter.moc"
