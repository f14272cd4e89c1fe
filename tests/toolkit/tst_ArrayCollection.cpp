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

QList<int> ids(const ArrayCollection& c) {
    QList<int> out;
    for (const QVariant& v : c.toList())
        out.append(Record::from(v).value("id").toInt());
    return out;
}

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
        QVERIFY(!c.removeItemAt(5).isValid());
    }

    void rowsAreFoundByIdentity() {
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
        QCOMPARE(ids(c), (QList<int>{2, 8, 4, 6}));
        c.addItem(QVariant::fromValue(row(7)));
        QCOMPARE(Record::from(c.sourceRows().last())["id"].toInt(), 7);
        QCOMPARE(c.length(), 4);

        c.removeItemAt(0);
        QCOMPARE(ids(c), (QList<int>{8, 4, 6}));
        c.setFilterFunction({});
        QCOMPARE(ids(c), (QList<int>{1, 3, 8, 4, 5, 6, 7}));
    }

    void sortOrdersTheViewNotTheSource() {
        ArrayCollection c(rows({3, 1, 2}));
        c.setSortFunction(ArrayCollection::byField("id"));
        QCOMPARE(ids(c), (QList<int>{1, 2, 3}));
        c.addItem(QVariant::fromValue(row(0)));
        QCOMPARE(ids(c), (QList<int>{0, 1, 2, 3}));
        c.setSortFunction(ArrayCollection::byField("id", true));
        QCOMPARE(ids(c), (QList<int>{3, 2, 1, 0}));
        QCOMPARE(Record::from(c.sourceRows().first())["id"].toInt(), 3);
    }

    void suspendedNoticesResumeAsOneRefresh() {
        ArrayCollection c;
        QSignalSpy spy(&c, &ArrayCollection::collectionChanged);
        c.addAll(rows({1, 2, 3, 4}));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().value<CollectionChange>().kind, CollectionChange::Refresh);

        spy.clear();
        c.disableAutoUpdate();
        c.enableAutoUpdate();
        QCOMPARE(spy.size(), 0); // nothing changed, nothing to say
    }

    void replaceResetAndUpdate() {
        ArrayCollection c(rows({1, 2}));
        QSignalSpy spy(&c, &ArrayCollection::collectionChanged);
        const QVariant old = c.setItemAt(QVariant::fromValue(row(9)), 1);
        QCOMPARE(Record::from(old)["id"].toInt(), 2);
        QCOMPARE(spy.last().first().value<CollectionChange>().kind, CollectionChange::Replace);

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
