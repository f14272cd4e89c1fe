/*
 * Checks a collection that shows its rows one page at a time, using rows numbered from 0 so that a
 * visible page can be compared as a plain list of ints. The paging tests move the page or page
 * size and read back rows and counts. The notice tests attach a QSignalSpy after the collection is
 * filled, so what they count comes from the later calls. Each test builds its own collections, so
 * no state passes between tests.
 */
#include "helper/hello/collections/PagedArrayCollection.h"
#include "helper/hello/collections/PagedCollectionEventKind.h"
#include "platform/amf/Record.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QVariantList numbered(int count) {
    QVariantList list;
    for (int i = 0; i < count; ++i) {
        Record row;
        row.set("Question", i);
        list.append(QVariant::fromValue(row));
    }
    return list;
}

QList<int> shown(const PagedArrayCollection& collection) {
    QList<int> ids;
    for (const QVariant& row : collection.toList())
        ids.append(row.value<Record>().value("Question").toInt());
    return ids;
}

// Counts by kind rather than taking spy.size(), because one call can emit several kinds: a new
// page size reports both itself and the new page count.
int noticesOf(const QSignalSpy& spy, const QString& kind) {
    int count = 0;
    for (const QList<QVariant>& args : spy)
        if (args.at(0).value<toolkit::CollectionChange>().kind == kind)
            ++count;
    return count;
}

} // namespace

class TestPagedArrayCollection : public QObject {
    Q_OBJECT

private slots:
    void pagesOfTen();
    void pagesOfOne();
    void outsideThePagesShowsNothing();
    void pagingNotices();
    void pageCountDropsOnce();
    void emptyHasNoPages();
    void insertAndRemoveKeepThePageRight();
    void plainValuesWithEqualRows();
};

void TestPagedArrayCollection::pagesOfTen() {
    PagedArrayCollection collection(numbered(25));
    // The defaults are ten rows a page, starting at page 1. 25 rows need three pages, the last one
    // half full with rows 20 to 24.
    QCOMPARE(collection.pageSize(), 10.0);
    QCOMPARE(collection.currentPage(), 1.0);
    QCOMPARE(collection.numberOfPages(), 3.0);
    QCOMPARE(collection.lengthTotal(), 25.0);
    QCOMPARE(shown(collection), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    collection.setCurrentPage(3);
    QCOMPARE(shown(collection), (QList<int>{20, 21, 22, 23, 24}));
}

void TestPagedArrayCollection::pagesOfOne() {
    PagedArrayCollection collection(numbered(25));
    collection.setPageSize(1);
    QCOMPARE(collection.numberOfPages(), 25.0);
    collection.setCurrentPage(25);
    QCOMPARE(shown(collection), (QList<int>{24}));
    // A page past the end is kept as set, not pulled back to 25. That is why subtracting 1 returns
    // to the page holding row 24.
    collection.setCurrentPage(26);
    QVERIFY(shown(collection).isEmpty());
    collection.setCurrentPage(collection.currentPage() - 1);
    QCOMPARE(shown(collection), (QList<int>{24}));
}

void TestPagedArrayCollection::outsideThePagesShowsNothing() {
    PagedArrayCollection collection(numbered(5));
    // Pages count from 1, so 0 and -1 show no rows instead of falling back to the first page.
    collection.setCurrentPage(0);
    QCOMPARE(collection.length(), 0);
    collection.setCurrentPage(-1);
    QCOMPARE(collection.length(), 0);
}

void TestPagedArrayCollection::pagingNotices() {
    PagedArrayCollection collection(numbered(25));
    QSignalSpy notices(&collection, &toolkit::ArrayCollection::collectionChanged);
    QSignalSpy bound(&collection, &PagedArrayCollection::pagingChanged);
    collection.setCurrentPage(2);
    QCOMPARE(noticesOf(notices, PagedCollectionEventKind::CURRENTPAGE_CHANGE), 1);
    collection.setPageSize(5);
    QCOMPARE(noticesOf(notices, PagedCollectionEventKind::PAGESIZE_CHANGE), 1);
    QCOMPARE(noticesOf(notices, PagedCollectionEventKind::NUMBEROFPAGES_CHANGE), 1);
    QCOMPARE(collection.numberOfPages(), 5.0);
    QVERIFY(bound.size() >= notices.size());
    for (const QList<QVariant>& args : notices) {
        const auto change = args.at(0).value<toolkit::CollectionChange>();
        // Kinds ending in "Change" describe the paging and no particular row, so they carry
        // location -1 and no items. Row notices are left out of this check.
        if (change.kind.endsWith(QLatin1String("Change"))) {
            QCOMPARE(change.location, -1);
            QVERIFY(change.items.isEmpty());
        }
    }
}

void TestPagedArrayCollection::pageCountDropsOnce() {
    PagedArrayCollection collection(numbered(21));
    QCOMPARE(collection.numberOfPages(), 3.0);
    QSignalSpy notices(&collection, &toolkit::ArrayCollection::collectionChanged);
    // 21 rows fill three pages and 20 fill two, so this removal reports a new count. The next one
    // leaves 19 rows, still two pages, and must add no notice.
    collection.removeItemAt(0);
    QCOMPARE(collection.numberOfPages(), 2.0);
    QCOMPARE(noticesOf(notices, PagedCollectionEventKind::NUMBEROFPAGES_CHANGE), 1);
    collection.removeItemAt(0);
    QCOMPARE(noticesOf(notices, PagedCollectionEventKind::NUMBEROFPAGES_CHANGE), 1);
}

void TestPagedArrayCollection::emptyHasNoPages() {
    PagedArrayCollection collection;
    QCOMPARE(collection.numberOfPages(), 0.0);
    QCOMPARE(collection.lengthTotal(), 0.0);
    PagedArrayCollection one(numbered(1));
    QSignalSpy notices(&one, &toolkit::ArrayCollection::collectionChanged);
    one.removeAll();
    QCOMPARE(one.numberOfPages(), 0.0);
    QCOMPARE(noticesOf(notices, PagedCollectionEventKind::NUMBEROFPAGES_CHANGE), 1);
}

void TestPagedArrayCollection::insertAndRemoveKeepThePageRight() {
    PagedArrayCollection collection(numbered(12));
    collection.setPageSize(5);
    collection.setCurrentPage(2); // rows 5..9
    Record extra;
    extra.set("Question", 100);
    // The index counts within the visible page: 1 on page 2 of five means source position 5 + 1 =
    // 6. Row 9 slides on to the next page.
    collection.addItemAt(QVariant::fromValue(extra), 1); // before row 6
    QCOMPARE(shown(collection), (QList<int>{5, 100, 6, 7, 8}));
    // addItem appends to the whole source, not to the visible page, so the total becomes 12 + 2 =
    // 14 while the new row stays out of sight.
    collection.addItem(QVariant::fromValue(extra.shallowCopy()));
    QCOMPARE(collection.lengthTotal(), 14.0);
    QCOMPARE(collection.sourceRows().last().value<Record>().value("Question").toInt(), 100);
    // Takes out source row 5, and row 9 moves back in to keep the page at five rows.
    collection.removeItemAt(0);
    QCOMPARE(shown(collection), (QList<int>{100, 6, 7, 8, 9}));
}

void TestPagedArrayCollection::plainValuesWithEqualRows() {
    // Equal values cannot be told apart by comparison, so the page has to be cut by position: page
    // 2 of two rows covers positions 2 and 3, which hold 1 and 2.
    PagedArrayCollection collection(QVariantList{1, 1, 1, 2, 2});
    collection.setPageSize(2);
    collection.setCurrentPage(2);
    QCOMPARE(collection.toList(), (QVariantList{1, 2}));
}

QTEST_GUILESS_MAIN(TestPagedArrayCollection)
#include "tst_pagedarraycollection.moc"
