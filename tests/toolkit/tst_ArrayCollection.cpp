/*
 * Exercises a collection that keeps its rows in one whole list and shows a filtered, sorted view
 * of them. The cases build rows as records with just an "id", so a view can be compared with a
 * plain list of integers. Those about notices put a QSignalSpy on collectionChanged and read the
 * CollectionChange from the signal's first argument. Reads and positions go through the view,
 * while sourceRows() shows what lies beneath it.
 */
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"

#include <QSignalSpy>
#include <QTest>

using toolkit::ArrayCollection;
using toolkit::CollectionChange;

namespace {

Record row(int id) {
    Record r;
    r.set("id", id);
    return r;
}

// Reads through toList(), so the result has the filter and the sort applied and its order counts
// in a comparison.
QList<int> ids(const ArrayCollection& c) {
    QList<int> out;
    for (const QVariant& v : c.toList())
        out.append(Record::from(v).value("id").toInt());
    return out;
}

// Each call makes new records, so rows from two calls are different rows to the collection even
// where their ids agree.
QVariantList rows(std::initializer_list<int> list) {
    QVariantList out;
    for (int id : list)
        out.append(QVariant::fromValue(row(id)));
    return out;
}

} // namespace

class TestArrayCollection : public QObject {
    Q_OBJECT

private slots:
    void addAndRemoveSendPositionedNotices() {
        ArrayCollection c;
        QSignalSpy spy(&c, &ArrayCollection::collectionChanged);
        c.addItem(QVariant::fromValue(row(1)));
        c.addItem(QVariant::fromValue(row(3)));
        // The rows are 1 and 3 so far; position 1 puts 2 between them. Each of the three calls
        // sends its own notice, which makes the count below 3.
        c.addItemAt(QVariant::fromValue(row(2)), 1);
        QCOMPARE(ids(c), (QList<int>{1, 2, 3}));
        QCOMPARE(spy.size(), 3);
        auto last = spy.last().first().value<CollectionChange>();
        QCOMPARE(last.kind, CollectionChange::Add);
        QCOMPARE(last.location, 1);

        const QVariant removed = c.removeItemAt(0);
        QCOMPARE(Record::from(removed).value("id").toInt(), 1);
        last = spy.last().first().value<CollectionChange>();
        QCOMPARE(last.kind, CollectionChange::Remove);
        QCOMPARE(last.location, 0);
        // Two rows are left, so 5 is out of range; the answer is an invalid QVariant, not an
        // error.
        QVERIFY(!c.removeItemAt(5).isValid());
    }

    void rowsAreFoundByIdentity() {
        // The two records have equal contents but are separate objects. Lookup goes by the object:
        // a copy of a wrapped in a new QVariant is still found at 0, while b gives -1.
        const Record a = row(7), b = row(7);
        ArrayCollection c(QVariantList{QVariant::fromValue(a)});
        QCOMPARE(c.getItemIndex(QVariant::fromValue(a)), 0);
        QCOMPARE(c.getItemIndex(QVariant::fromValue(b)), -1);
        QVERIFY(c.removeItem(QVariant::fromValue(a)));
        QVERIFY(c.isEmpty());
    }

    void filterHidesRowsFromViewLengthAndPositions() {
        ArrayCollection c(rows({1, 2, 3, 4, 5, 6}));
        c.setFilterFunction(
            [](const QVariant& v) { return Record::from(v)["id"].toInt() % 2 == 0; });
        QCOMPARE(ids(c), (QList<int>{2, 4, 6}));
        QCOMPARE(c.length(), 3);
        QCOMPARE(c.sourceRows().size(), 6);

        // Positions count in the view; appending goes to the end of the whole list.
        c.addItemAt(QVariant::fromValue(row(8)), 1);
        // The new row stands right before 4 in the view, and the last check of this test shows it
        // right before 4 in the whole list too.
        QCOMPARE(ids(c), (QList<int>{2, 8, 4, 6}));
        // 7 is odd, so the filter hides it: the whole list grows to eight rows while the view's
        // length stays 4.
        c.addItem(QVariant::fromValue(row(7)));
        QCOMPARE(Record::from(c.sourceRows().last())["id"].toInt(), 7);
        QCOMPARE(c.length(), 4);

        // Position 0 of the view is id 2, which is second in the whole list. Id 1 in front of it
        // is hidden and must survive, as the unfiltered list below shows.
        c.removeItemAt(0);
        QCOMPARE(ids(c), (QList<int>{8, 4, 6}));
        c.setFilterFunction({});
        QCOMPARE(ids(c), (QList<int>{1, 3, 8, 4, 5, 6, 7}));
    }

    void sortOrdersTheViewNotTheSource() {
        ArrayCollection c(rows({3, 1, 2}));
        c.setSortFunction(ArrayCollection::byField("id"));
        QCOMPARE(ids(c), (QList<int>{1, 2, 3}));
        // The row is appended to the whole list, yet the sorted view shows it first.
        c.addItem(QVariant::fromValue(row(0)));
        QCOMPARE(ids(c), (QList<int>{0, 1, 2, 3}));
        // With true as the second argument the order is descending.
        c.setSortFunction(ArrayCollection::byField("id", true));
        QCOMPARE(ids(c), (QList<int>{3, 2, 1, 0}));
        QCOMPARE(Record::from(c.sourceRows().first())["id"].toInt(), 3);
    }

    void suspendedNoticesResumeAsOneRefresh() {
        ArrayCollection c;
        QSignalSpy spy(&c, &ArrayCollection::collectionChanged);
        c.disableAutoUpdate();
        for (const QVariant& added : rows({1, 2, 3, 4}))
            c.addItem(added);
        QCOMPARE(spy.size(), 0);
        c.enableAutoUpdate();
        QCOMPARE(spy.size(), 1);
        // The four separate adds are not replayed, so a listener learns only that it has to read
        // the view again.
        QCOMPARE(spy.first().first().value<CollectionChange>().kind, CollectionChange::Refresh);

        spy.clear();
        c.disableAutoUpdate();
        c.enableAutoUpdate();
        QCOMPARE(spy.size(), 0); // nothing changed, nothing to say
    }

    // Appended rows are announced as one "add" of the rows that joined the view, where they
    // join its end; otherwise the view changed as a whole.
    void addAllAnnouncesTheRowsThatJoinTheView_data() {
        // The "view" text picks the filter or sort set up before the rows are added. "announced"
        // holds the ids carried by the notice and "shown" the whole view afterwards; a refresh
        // carries no rows and has location -1.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QList<int>>("added");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("location");
        QTest::addColumn<QList<int>>("announced");
        QTest::addColumn<QList<int>>("shown");
        // The list starts as 5, 1, 6, so the first added row gets position 3.
        QTest::newRow("plain") << "" << QList<int>{7, 2, 8} << CollectionChange::Add << 3
                               << QList<int>{7, 2, 8} << QList<int>{5, 1, 6, 7, 2, 8};
        // 6 is hidden and the view holds only 5 and 1, so the added rows start at position 2. The
        // even 2 is left out of the notice as well as out of the view.
        QTest::newRow("filtered") << "odd" << QList<int>{7, 2, 9} << CollectionChange::Add << 2
                                  << QList<int>{7, 9} << QList<int>{5, 1, 7, 9};
        // Even when no added row becomes visible one notice goes out, since the whole list did
        // change.
        QTest::newRow("none passes the filter")
            << "odd" << QList<int>{2, 8} << CollectionChange::Refresh << -1 << QList<int>{}
            << QList<int>{5, 1};
        // 2 sorts between 1 and 5, so the added rows are not one block at the end of the view and
        // no single location could describe them.
        QTest::newRow("sorted") << "sorted" << QList<int>{7, 2, 8} << CollectionChange::Refresh
                                << -1 << QList<int>{} << QList<int>{1, 2, 5, 6, 7, 8};
        // The whole list becomes 5, 1, 6, 7, 2. Its last three are 6, 7, 2, so the rows 5 and 1
        // leave the view because of the append, which an "add" could not tell a listener.
        QTest::newRow("last rows only")
            << "last three" << QList<int>{7, 2} << CollectionChange::Refresh << -1 << QList<int>{}
            << QList<int>{6, 7, 2};
    }
    void addAllAnnouncesTheRowsThatJoinTheView() {
        QFETCH(QString, view);
        QFETCH(QList<int>, added);
        QFETCH(QString, kind);
        QFETCH(int, location);
        QFETCH(QList<int>, announced);
        QFETCH(QList<int>, shown);
        ArrayCollection c(rows({5, 1, 6}));
        if (view == "odd") {
            c.setFilterFunction(
                [](const QVariant& r) { return Record::from(r)["id"].toInt() % 2; });
        } else if (view == "sorted") {
            c.setSortFunction(ArrayCollection::byField("id"));
        } else if (view == "last three") {
            // Judges a row by its place in the whole list.
            c.setFilterFunction([&c](const QVariant& r) {
                // The filter reads the collection it is set on. The expected result needs the
                // added rows to be in sourceRows() by the time the filter judges a row.
                const QVariantList& all = c.sourceRows();
                for (int i = 0; i < all.size(); ++i)
                    if (ArrayCollection::sameRow(all.at(i), r))
                        return i >= all.size() - 3;
                return false;
            });
        }
        QVariantList addedRows;
        for (int id : added)
            addedRows.append(QVariant::fromValue(row(id)));
        // The spy starts after the filter or sort is set, so it counts only what addAll() sends.
        QSignalSpy spy(&c, &ArrayCollection::collectionChanged);
        c.addAll(addedRows);
        QCOMPARE(spy.size(), 1);
        const auto change = spy.first().first().value<CollectionChange>();
        QCOMPARE(change.kind, kind);
        QCOMPARE(change.location, location);
        QList<int> announcedIds;
        for (const QVariant& v : change.items)
            announcedIds.append(Record::from(v)["id"].toInt());
        QCOMPARE(announcedIds, announced);
        QCOMPARE(ids(c), shown);
    }

    void replaceResetAndUpdate() {
        ArrayCollection c(rows({1, 2}));
        QSignalSpy spy(&c, &ArrayCollection::collectionChanged);
        const QVariant old = c.setItemAt(QVariant::fromValue(row(9)), 1);
        QCOMPARE(Record::from(old)["id"].toInt(), 2);
        QCOMPARE(spy.last().first().value<CollectionChange>().kind, CollectionChange::Replace);

        // The record read back still stands for the row in the list: after its id turns from 1 to
        // 5, itemUpdated() finds it at position 0, because rows are matched by object and not by
        // contents.
        Record first = Record::from(c.getItemAt(0));
        first.set("id", 5);
        c.itemUpdated(QVariant::fromValue(first));
        QCOMPARE(spy.last().first().value<CollectionChange>().kind, CollectionChange::Update);
        QCOMPARE(spy.last().first().value<CollectionChange>().location, 0);

        c.setSource(rows({4}));
        QCOMPARE(spy.last().first().value<CollectionChange>().kind, CollectionChange::Reset);
        QCOMPARE(ids(c), QList<int>{4});
        c.removeAll();
        QVERIFY(c.isEmpty());
        QVERIFY(!c.getItemAt(0).isValid());
    }
};

QTEST_GUILESS_MAIN(TestArrayCollection)
#include "tst_ArrayCollection.moc"
