/*
 * Checks the provider that turns a list of tasks and a date range into one flat list with an entry
 * for each task on each day it falls on. Each test sets the source list, start and end, calls
 * refresh() and reads resultDataProvider(). The source list is itself filtered day by day during a
 * refresh, so its rows and its filter are left in the state of the last day. Sources are declared
 * before the provider that points to them and therefore outlive it.
 */
#include "TimeZoneTestMain.h"

#include "helper/RangeScheduleDataProvider.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

QDateTime local(int y, int m, int d, int h = 0, int mi = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi));
}

// Builds a task row from local times. The dates are stored in UTC, so the code under test has to
// convert them back before it can tell which local day they belong to.
Record task(int taskId, bool recurring, const QString& rule, const QDateTime& start,
            const QDateTime& end) {
    Record row;
    row.set("TaskId", taskId);
    row.set("IsRecurring", recurring);
    row.set("RecurringId", 0);
    row.set("RecurringRule", rule);
    row.set("AssignedDate", start.toUTC());
    row.set("DueDate", end.toUTC());
    return row;
}

// Pairs a task with the moment it sorts at, which is enough to check both the content and the
// order of a result. The operator== is what lets QCOMPARE compare whole lists.
struct Entry {
    int taskId;
    QDateTime sortDate;
    bool operator==(const Entry& other) const {
        return taskId == other.taskId && sortDate == other.sortDate;
    }
};

QList<Entry> entries(const toolkit::ArrayCollection* collection) {
    QList<Entry> list;
    for (const QVariant& row : collection->toList()) {
        const Record record = row.value<Record>();
        list.append({record.value("TaskId").toInt(), record.value("SortDate").toDateTime()});
    }
    return list;
}

} // namespace

class TestRangeScheduleDataProvider : public QObject {
    Q_OBJECT

private slots:
    void oneEntryPerTaskAndDay();
    void entriesAreCopiesOfTheirDay();
    void sourceShowsTheLastDay();
    void startAfterEndIsEmpty();
    void rangeOverTheSpringChange();
    void everyRefreshGivesANewList();
};

void TestRangeScheduleDataProvider::oneEntryPerTaskAndDay() {
    toolkit::ArrayCollection source(
        {QVariant::fromValue(
             task(1, true, "FREQ=DAILY;", local(2026, 6, 1, 9), local(2026, 6, 1, 10))),
         QVariant::fromValue(
             task(2, false, QString(), local(2026, 6, 3, 14), local(2026, 6, 3, 15)))});
    RangeScheduleDataProvider provider;
    provider.setDataProvider(&source);
    // The times of day on the range ends do not matter: from 2 June 17:00 to 4 June 08:00 still
    // covers all of 2, 3 and 4 June, including the 09:00 occurrence on the 2nd.
    provider.setStartDate(local(2026, 6, 2, 17));
    provider.setEndDate(local(2026, 6, 4, 8));
    provider.refresh();
    // Entries run day by day and by SortDate within a day. The single task 2 sorts at midnight of
    // 3 June although it starts at 14:00, so it precedes the 09:00 occurrence of task 1.
    const QList<Entry> expected = {{1, local(2026, 6, 2, 9)},
                                   {2, local(2026, 6, 3)},
                                   {1, local(2026, 6, 3, 9)},
                                   {1, local(2026, 6, 4, 9)}};
    QCOMPARE(entries(provider.resultDataProvider()), expected);
}

void TestRangeScheduleDataProvider::entriesAreCopiesOfTheirDay() {
    // A Record copy refers to the same object, so this handle sees the fields that the refresh
    // writes on the source row.
    const Record series = task(1, true, "FREQ=DAILY;", local(2026, 6, 1, 9), local(2026, 6, 1, 10));
    toolkit::ArrayCollection source({QVariant::fromValue(series)});
    RangeScheduleDataProvider provider;
    provider.setDataProvider(&source);
    provider.setStartDate(local(2026, 6, 1));
    provider.setEndDate(local(2026, 6, 2));
    provider.refresh();
    const QVariantList rows = provider.resultDataProvider()->toList();
    QCOMPARE(rows.size(), 2);
    const Record first = rows[0].value<Record>(), second = rows[1].value<Record>();
    // Each day needs its own copy. If the entries shared the source row, both would show the 2
    // June texts, since the last day tested overwrites the fields.
    QVERIFY(!first.isSameObject(series));
    QVERIFY(!first.isSameObject(second));
    QCOMPARE(first.value("NewStartDate").toString(), QStringLiteral("6/1/26 9:00 AM"));
    QCOMPARE(second.value("NewStartDate").toString(), QStringLiteral("6/2/26 9:00 AM"));
    // The source row keeps the fields of the last day it was tested on.
    QCOMPARE(series.value("NewStartDate").toString(), QStringLiteral("6/2/26 9:00 AM"));
}

void TestRangeScheduleDataProvider::sourceShowsTheLastDay() {
    toolkit::ArrayCollection source(
        {QVariant::fromValue(task(1, false, QString(), local(2026, 6, 1), local(2026, 6, 1))),
         QVariant::fromValue(task(2, false, QString(), local(2026, 6, 2), local(2026, 6, 2)))});
    RangeScheduleDataProvider provider;
    provider.setDataProvider(&source);
    provider.setStartDate(local(2026, 6, 1));
    provider.setEndDate(local(2026, 6, 2));
    provider.refresh();
    QCOMPARE(provider.resultDataProvider()->length(), 2);
    // The filter for 2 June is still in force on the source after the refresh, so it shows task 2
    // alone while the result holds both tasks.
    QCOMPARE(source.length(), 1);
    QCOMPARE(source.getItemAt(0).value<Record>().value("TaskId").toInt(), 2);
}

void TestRangeScheduleDataProvider::startAfterEndIsEmpty() {
    toolkit::ArrayCollection source(
        {QVariant::fromValue(task(1, true, "FREQ=DAILY;", local(2026, 6, 1), local(2026, 6, 1)))});
    RangeScheduleDataProvider provider;
    provider.setDataProvider(&source);
    provider.setStartDate(local(2026, 6, 5));
    provider.setEndDate(local(2026, 6, 4));
    provider.refresh();
    // An empty range, or a provider without a source, still produces a list object after
    // refresh(), so callers find an empty list and not a null pointer.
    QVERIFY(provider.resultDataProvider());
    QCOMPARE(provider.resultDataProvider()->length(), 0);
    RangeScheduleDataProvider withoutSource;
    withoutSource.refresh();
    QCOMPARE(withoutSource.resultDataProvider()->length(), 0);
}

void TestRangeScheduleDataProvider::rangeOverTheSpringChange() {
    toolkit::ArrayCollection source({QVariant::fromValue(
        task(1, true, "FREQ=DAILY;", local(2026, 3, 6, 8, 30), local(2026, 3, 6, 9)))});
    RangeScheduleDataProvider provider;
    provider.setDataProvider(&source);
    // Where clocks go forward on 8 March, that day has 23 hours. Walking from midnight on the 7th
    // in steps of 24 hours would arrive at 01:00 on the 9th, past the range end, and lose the last
    // day.
    provider.setStartDate(local(2026, 3, 7));
    provider.setEndDate(local(2026, 3, 9));
    provider.refresh();
    const QList<Entry> expected = {{1, local(2026, 3, 7, 8, 30)},
                                   {1, local(2026, 3, 8, 8, 30)},
                                   {1, local(2026, 3, 9, 8, 30)}};
    QCOMPARE(entries(provider.resultDataProvider()), expected);
}

void TestRangeScheduleDataProvider::everyRefreshGivesANewList() {
    toolkit::ArrayCollection source;
    RangeScheduleDataProvider provider;
    provider.setDataProvider(&source);
    provider.setStartDate(local(2026, 6, 1));
    provider.setEndDate(local(2026, 6, 1));
    QSignalSpy changes(&provider, &RangeScheduleDataProvider::resultDataProviderChanged);
    provider.refresh();
    // The QPointer becomes null once the list is destroyed, which lets the test watch the old
    // result without owning it.
    QPointer<toolkit::ArrayCollection> first = provider.resultDataProvider();
    provider.refresh();
    QVERIFY(provider.resultDataProvider() != first.data());
    QCOMPARE(changes.size(), 2);
    // The replaced list goes through deleteLater(), so views may still hold it until the event
    // loop runs. No loop runs here, hence the deferred deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
}

TIMEZONE_TEST_MAIN(TestRangeScheduleDataProvider)
#include "tst_rangescheduledataprovider.moc"
