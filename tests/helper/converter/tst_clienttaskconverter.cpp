/*
 * Checks how the task converters reshape user, category and task rows. A Record is a shared
 * handle, so a converter writes into the very row a test built, and many checks read that input
 * variable instead of the returned list. The global task converter takes an envelope, adds derived
 * fields to its rows and puts a midnight copy before each member of a series. The last two tests
 * feed converted rows back in, directly and through a cached invoker, because a repeat may neither
 * change nor add rows.
 */
#include "../TimeZoneTestMain.h"
#include "ConverterFixtures.h"

#include "helper/converter/ClientTaskConverter.h"
#include "platform/amf/Record.h"
#include "platform/remoting/AsyncToken.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/cache/GlobalTaskCache.h"

#include <QPointer>
#include <QTest>

namespace {

Record named(const QString& field, const QVariant& value) {
    Record record;
    record.set(field, value);
    return record;
}

QVariant user(const QString& name, const QString& position) {
    Record record;
    record.set("Name", name);
    record.set("Position", position);
    return QVariant::fromValue(record);
}

// Values are compared as text: a false flag reads "false", while an unset one reads as an empty
// string, so the two can be told apart.
QStringList field(const QVariantList& rows, const QString& name) {
    QStringList values;
    for (const QVariant& row : rows)
        values.append(row.value<Record>().value(name).toString());
    return values;
}

// Three kinds of row come from here. A single task has recurringId 0 and recurring false, a series
// member carries the id of its series in recurringId, and the series row itself is recurring with
// recurringId 0.
Record task(int taskId, int recurringId, bool recurring, const QVariant& assigned) {
    Record row;
    row.set("TaskId", taskId);
    row.set("AssignedUsers", QVariantList{});
    row.set("Categories", QVariantList{});
    row.set("AssignedDate", assigned);
    row.set("DueDate", assigned);
    row.set("RecurringRule", recurring ? QVariant("FREQ=DAILY;;INTERVAL=2;;") : QVariant());
    row.set("IsRecurring", recurring);
    row.set("RecurringId", recurringId);
    row.set("ExpiredRecurringDate", QVariant());
    return row;
}

QVariantList resultOf(const QVariant& envelope) {
    return envelope.value<Record>().value("Result").toList();
}

} // namespace

class TestClientTaskConverter : public QObject {
    Q_OBJECT

private slots:
    void categories();
    void hospitalUsers();
    void positionGroups();
    void hospitalGroupEntries();
    void assignedNames();
    void expiryBefore1990();
    void midnightCopiesBeforeSeriesMembers();
    void midnightCopyText();
    void filters();
    void secondRunGivesTheSameRows();
    void cacheHitGivesTheSameRows();
};

void TestClientTaskConverter::categories() {
    const QVariantList raw = {QVariant::fromValue(named("CategoryName", "Lab"))};
    const QVariantList rows = ClientTaskConverter::categoryTaskTreeDataConverter(raw).toList();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value<Record>().value("Name").toString(), QStringLiteral("Lab"));
    QCOMPARE(rows[0].value<Record>().value("selected").toBool(), true);
}

// The converter puts an "All" row in front and adds label and selected to the users' own records,
// so two users give three rows and rows[1] is still the record passed in as raw[0].
void TestClientTaskConverter::hospitalUsers() {
    const QVariantList raw = {user("Ann", "Nurse"), user("Bob", "")};
    const QVariantList rows = ClientTaskConverter::ConvertHospitalUser(raw).toList();
    QCOMPARE(field(rows, "label"), (QStringList{"All", "Ann", "Bob"}));
    QCOMPARE(field(rows, "selected"), (QStringList{"false", "false", "false"}));
    QCOMPARE(rows[0].value<Record>().value("Position").toString(), QString());
    QVERIFY(rows[1].value<Record>().isSameObject(raw[0].value<Record>()));
}

// Users are gathered by Position, and the groups come out as Doctor, Nurse, Unknown although Nurse
// was met first. Bob's empty Position is overwritten with "Unknown" on his own record, so the
// input changes too.
void TestClientTaskConverter::positionGroups() {
    const QVariantList raw = {user("Ann", "Nurse"), user("Bob", ""), user("Cy", "Doctor"),
                              user("Di", "Nurse")};
    const QVariantList groups = ClientTaskConverter::hospitalUserConverter(raw).toList();
    QCOMPARE(field(groups, "Name"), (QStringList{"Doctor", "Nurse", "Unknown"}));
    QCOMPARE(raw[1].value<Record>().value("Position").toString(), QStringLiteral("Unknown"));
    QCOMPARE(field(groups[1].value<Record>().value("children").toList(), "Name"),
             (QStringList{"Ann", "Di"}));
    QCOMPARE(groups[0].value<Record>().value("selected").toBool(), true);
    QCOMPARE(raw[0].value<Record>().value("selected").toBool(), true);
}

// The input already holds the "All" row that ConvertHospitalUser adds. The two doctors share one
// entry, and C's empty Position gives the "Unknown" entry.
void TestClientTaskConverter::hospitalGroupEntries() {
    const QVariantList users =
        ClientTaskConverter::ConvertHospitalUser(
            QVariantList{user("A", "Doctor"), user("B", "Doctor"), user("C", "")})
            .toList();
    const QVariantList entries = ClientTaskConverter::getHospitalGroup(users);
    QCOMPARE(field(entries, "Name"), (QStringList{"All", "Doctor", "Unknown"}));
    // Only the name says "Unknown" here; the entry's Position stays empty, unlike the rewrite that
    // hospitalUserConverter makes on a user.
    QCOMPARE(entries[2].value<Record>().value("Position").toString(), QString());
    QCOMPARE(field(entries, "selected"), (QStringList{"false", "false", "false"}));
}

void TestClientTaskConverter::assignedNames() {
    Record row = task(1, 0, false, "12/20/2026 2:30:00 PM");
    // The servers' "Unassigned" entry (user id 0) names no one.
    Record nobody = named("Name", "Unassigned");
    nobody.set("UniqueId", 0);
    row.set("AssignedUsers",
            QVariantList{QVariant::fromValue(named("Name", "Ann")), QVariant::fromValue(nobody),
                         QVariant::fromValue(named("Name", "Bob"))});
    row.set("Categories", QVariantList{QVariant::fromValue(named("Name", "Lab"))});
    Record lonely = task(2, 0, false, "12/20/2026 2:30:00 PM");
    // A category whose name is null is joined as the word "null", while a task without assigned
    // users gets an empty string.
    lonely.set("Categories", QVariantList{QVariant::fromValue(named("Name", QVariant()))});
    const QVariantList rows = resultOf(ClientTaskConverter::globalTaskConverter(
        envelopeOf({QVariant::fromValue(row), QVariant::fromValue(lonely)})));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(row.value("StringAssign").toString(), QStringLiteral("Ann, Bob"));
    QCOMPARE(row.value("CategoryName").toString(), QStringLiteral("Lab"));
    QCOMPARE(lonely.value("StringAssign").toString(), QString(""));
    QCOMPARE(lonely.value("CategoryName").toString(), QStringLiteral("null"));
    QCOMPARE(row.value("AssignedDateObject").toDateTime(),
             QDateTime(QDate(2026, 12, 20), QTime(14, 30)));
    QCOMPARE(row.value("RecurringFieldId").toString(), QString(""));
}

// Four expiry values take four paths. 01/01/1900 parses, so the object field keeps the year 1900
// while the raw field is cleared to null. An empty string stays as it is and gets no object field.
// The 2027 date is kept. "someday" also stays, but its object field holds an invalid date.
void TestClientTaskConverter::expiryBefore1990() {
    Record old = task(1, 0, true, "12/20/2026 2:30:00 PM");
    old.set("ExpiredRecurringDate", "01/01/1900");
    Record blank = task(2, 0, true, "12/20/2026 2:30:00 PM");
    blank.set("ExpiredRecurringDate", "");
    Record later = task(3, 0, true, "12/20/2026 2:30:00 PM");
    later.set("ExpiredRecurringDate", QDateTime(QDate(2027, 3, 1), QTime(5, 0), Qt::UTC));
    Record garbage = task(4, 0, true, "12/20/2026 2:30:00 PM");
    garbage.set("ExpiredRecurringDate", "someday");
    ClientTaskConverter::globalTaskConverter(
        envelopeOf({QVariant::fromValue(old), QVariant::fromValue(blank),
                    QVariant::fromValue(later), QVariant::fromValue(garbage)}));
    QVERIFY(old.value("ExpiredRecurringDate").isNull());
    QCOMPARE(old.value("ExpiredRecurringDateObject").toDateTime().date(), QDate(1900, 1, 1));
    QCOMPARE(blank.value("ExpiredRecurringDate").toString(), QString(""));
    QVERIFY(!blank.contains("ExpiredRecurringDateObject"));
    QVERIFY(!later.value("ExpiredRecurringDate").isNull());
    QCOMPARE(garbage.value("ExpiredRecurringDate").toString(), QStringLiteral("someday"));
    QVERIFY(!garbage.value("ExpiredRecurringDateObject").toDateTime().isValid());
    // The first ";;" of a rule becomes ";", the second stays.
    QCOMPARE(old.value("RecurringRule").toString(), QStringLiteral("FREQ=DAILY;INTERVAL=2;;"));
    // A series row arrives with RecurringId 0 and is given its own TaskId, here 1.
    QCOMPARE(old.value("RecurringId").toInt(), 1);
}

// Tasks 11 and 12 belong to series 5, so each gets a copy placed directly before it, and the
// series row gets none: three rows in, five out.
void TestClientTaskConverter::midnightCopiesBeforeSeriesMembers() {
    const Record first = task(11, 5, false, "12/20/2026 2:30:00 PM");
    const Record second = task(12, 5, false, "12/21/2026 9:00:00 AM");
    const Record seriesRow = task(5, 0, true, "12/01/2026 9:00:00 AM");
    const QVariantList rows = resultOf(ClientTaskConverter::globalTaskConverter(
        envelopeOf({QVariant::fromValue(first), QVariant::fromValue(second),
                    QVariant::fromValue(seriesRow)})));
    QCOMPARE(rows.size(), 5);
    QCOMPARE(field(rows, "TaskId"), (QStringList{"11", "11", "12", "12", "5"}));
    // Only the copies carry the flag; on the originals and the series row it reads as empty.
    QCOMPARE(field(rows, "IsRecurringException"), (QStringList{"true", "", "true", "", ""}));
    QVERIFY(rows[1].value<Record>().isSameObject(first));
    // The copy has to be a separate record, or its midnight text would overwrite the dates of the
    // original.
    QVERIFY(!rows[0].value<Record>().isSameObject(first));
    // The series row keeps this field empty although its RecurringId becomes 5 as well, so the two
    // fields together still tell it from its members.
    QCOMPARE(field(rows, "RecurringFieldId"), (QStringList{"5", "5", "5", "5", ""}));
    QCOMPARE(seriesRow.value("RecurringId").toInt(), 5);
    QCOMPARE(rows[0].value<Record>().value("RecurringId").toInt(), 5);
}

void TestClientTaskConverter::midnightCopyText() {
    // The dates go in as the UTC form of 14:30 local time. The copy's text has to name the local
    // day with the time set to 0:00:00, while its AssignedDateObject keeps 14:30.
    Record member = task(11, 5, false, QDateTime(QDate(2026, 12, 20), QTime(14, 30, 0)).toUTC());
    member.set("ExpiredRecurringDate", "03/01/2027");
    const QVariantList rows = resultOf(
        ClientTaskConverter::globalTaskConverter(envelopeOf({QVariant::fromValue(member)})));
    const Record copy = rows[0].value<Record>();
    QCOMPARE(copy.value("AssignedDate").toString(), QStringLiteral("12/20/2026 0:00:00"));
    QCOMPARE(copy.value("DueDate").toString(), QStringLiteral("12/20/2026 0:00:00"));
    // The copy carries the expiry under a second name, ExpDate, in the text form it arrived in.
    QCOMPARE(copy.value("ExpDate").toString(), QStringLiteral("03/01/2027"));
    QCOMPARE(copy.value("AssignedDateObject").toDateTime(),
             QDateTime(QDate(2026, 12, 20), QTime(14, 30)));
    // The original still holds a real date-time, so the text went into the copy alone.
    QVERIFY(member.value("AssignedDate").metaType().id() == QMetaType::QDateTime);
}

// The user filter looks inside the children of each group and returns those not selected: of
// chosen and open, only open comes back. A group without a children field adds nothing.
// getTaskFilter takes the flat list itself.
void TestClientTaskConverter::filters() {
    Record chosen = named("selected", true), open = named("selected", false);
    Record group;
    group.set("Name", "Nurse");
    group.set("children", QVariantList{QVariant::fromValue(chosen), QVariant::fromValue(open)});
    Record empty = named("Name", "Doctor");
    const QVariantList users = ClientTaskConverter::getUserHospitalFilter(
        {QVariant::fromValue(empty), QVariant::fromValue(group)});
    QCOMPARE(users.size(), 1);
    QVERIFY(users[0].value<Record>().isSameObject(open));
    QCOMPARE(
        ClientTaskConverter::getTaskFilter({QVariant::fromValue(chosen), QVariant::fromValue(open)})
            .size(),
        1);
}

void TestClientTaskConverter::secondRunGivesTheSameRows() {
    verifyStable(ClientTaskConverter::categoryTaskTreeDataConverter,
                 QVariantList{QVariant::fromValue(named("CategoryName", "Lab"))});
    verifyStable(ClientTaskConverter::ConvertHospitalUser,
                 QVariantList{user("Ann", "Nurse"), user("Bob", "")});
    verifyStable(ClientTaskConverter::hospitalUserConverter,
                 QVariantList{user("Ann", "Nurse"), user("Bob", ""), user("Cy", "Doctor")});
    // This row is the hardest to repeat. After one run its rule still holds a ";;", which a second
    // replacement would shorten again; its expiry is already null; and its RecurringId is now 5,
    // which must not make it look like a series member and earn it a copy.
    Record old = task(5, 0, true, "12/01/2026 9:00:00 AM");
    old.set("ExpiredRecurringDate", "01/01/1900");
    verifyStable(ClientTaskConverter::globalTaskConverter,
                 envelopeOf({QVariant::fromValue(task(11, 5, false, "12/20/2026 2:30:00 PM")),
                             QVariant::fromValue(old)}));
    const QVariant twice =
        ClientTaskConverter::globalTaskConverter(ClientTaskConverter::globalTaskConverter(
            envelopeOf({QVariant::fromValue(task(11, 5, false, "12/20/2026 2:30:00 PM"))})));
    // One member becomes two rows and has to stay at two, so neither the copy nor its original may
    // gain another copy on the second run.
    QCOMPARE(resultOf(twice).size(), 2);
}

void TestClientTaskConverter::cacheHitGivesTheSameRows() {
    const QString cacheId = QStringLiteral("taskService.GetGlobalTask");
    // The cache is global, so an entry left under this id could answer the first execute and the
    // delegate would not be called.
    strandkit::GlobalTaskCache::clearCache(cacheId);
    int calls = 0;
    // A guarded pointer, since the token may be deleted by others; it then turns null instead of
    // dangling.
    QPointer<AsyncToken> pending;
    strandkit::DelegateInvoker invoker([&](const QVariantList& arguments) {
        ++calls;
        pending = new AsyncToken("GetGlobalTask", arguments, this);
        return pending.data();
    });
    invoker.setCacheId(cacheId);
    invoker.setResultConverter(ClientTaskConverter::globalTaskConverter);
    invoker.setArguments(QVariantList{54});

    // The delegate runs inside execute and sets pending, so the result can be applied only after
    // this call.
    invoker.execute();
    pending->applyResult(
        envelopeOf({QVariant::fromValue(task(11, 5, false, "12/20/2026 2:30:00 PM")),
                    QVariant::fromValue(task(5, 0, true, "12/01/2026 9:00:00 AM"))}));
    // Records are shared and changed in place, so without a deep copy the later comparison would
    // set the rows against themselves and pass whatever happened.
    const QVariant first = RowCopy::deep(invoker.resultObject());
    invoker.execute();
    QCOMPARE(calls, 1);
    // Two rows went in, and three come out: the copy of task 11, task 11 and the series row 5. A
    // cached result converted wrongly a second time would show more.
    QCOMPARE(resultOf(invoker.resultObject()).size(), 3);
    QVERIFY(variantDeepEquals(invoker.resultObject(), first));
    strandkit::GlobalTaskCache::clearCache(cacheId);
}

TIMEZONE_TEST_MAIN(TestClientTaskConverter)
#include "tst_clienttaskconverter.moc"
