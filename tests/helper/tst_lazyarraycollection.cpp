/*
 * Checks a collection that loads its rows page by page, asking its owner for more as a list is
 * scrolled. A request moves currentPage on, marks the collection as loading and calls
 * nextPageFunction; the owner later delivers through addNextRecords, which ends the loading state.
 * While that state lasts, or once maxPage is reached, further requests are ignored. The last test
 * drives the same cycle through a real list view.
 */
#include "helper/datacollection/LazyArrayCollection.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"

#include "Screenshot.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Ids run on from the given first number, so a row's Id tells which page it came from: rows(20,
// 10) holds 20 to 29.
QVariantList rows(int first, int count) {
    QVariantList list;
    for (int i = first; i < first + count; ++i) {
        Record row;
        row.set("Id", i);
        list.append(QVariant::fromValue(row));
    }
    return list;
}

// A screen's page loader: it records the page it was asked for and answers later.
struct Owner {
    LazyArrayCollection collection;
    QList<int> asked;

    Owner() {
        // currentPage has already moved on when this runs, so the list records the page wanted,
        // not the last one loaded. The lambda keeps a pointer to this Owner, which therefore must
        // not be copied or moved.
        collection.nextPageFunction = [this] { asked.append(collection.currentPage); };
    }
    void answer(int pageCount) {
        // The rows are worked out from currentPage: page 3 gives (3 - 1) * 10 = 20 as the first
        // Id. A test that reloads must therefore set currentPage back before it answers.
        collection.addNextRecords(rows((collection.currentPage - 1) * 10, 10));
        // The page count arrives with an answer, so until the first one the collection keeps its
        // initial maxPage of 1 and asks for nothing.
        collection.maxPage = pageCount;
    }
};

} // namespace

class TestLazyArrayCollection : public QObject {
    Q_OBJECT

private slots:
    void startsOnPageOneOfTen();
    void asksNothingBeyondTheOnlyPage();
    void asksEachFurtherPageOnce();
    void scrollsWhileLoadingAskOnce();
    void emptyOrMissingPageEndsLoading();
    void failedPageBlocksUntilReload();
    void reloadKeepsOldPageCountUntilAnswered();
    void pageArrivesWithOneNotice();
    void noLoaderNoRequest();
    void listScrolledToItsEndLoadsEachPageOnce();
};

void TestLazyArrayCollection::startsOnPageOneOfTen() {
    LazyArrayCollection collection(rows(0, 3));
    QCOMPARE(collection.currentPage, 1);
    QCOMPARE(collection.maxPage, 1);
    QCOMPARE(collection.recordPerPage, 10);
    QCOMPARE(collection.length(), 3);
    QVERIFY(!collection.isLoading());
}

void TestLazyArrayCollection::asksNothingBeyondTheOnlyPage() {
    Owner owner;
    owner.collection.getNextPage();
    QVERIFY(owner.asked.isEmpty());
    QCOMPARE(owner.collection.currentPage, 1);
}

void TestLazyArrayCollection::asksEachFurtherPageOnce() {
    Owner owner;
    owner.answer(3); // page 1, loaded by the owner itself
    // Four scrolls for two remaining pages: the first two load pages 2 and 3, and the others find
    // currentPage equal to maxPage and do nothing.
    for (int scroll = 0; scroll < 4; ++scroll) {
        owner.collection.getNextPage();
        if (owner.collection.isLoading())
            owner.answer(3);
    }
    QCOMPARE(owner.asked, (QList<int>{2, 3}));
    QCOMPARE(owner.collection.length(), 30);
    QCOMPARE(owner.collection.getItemAt(29).value<Record>().value("Id").toInt(), 29);
}

void TestLazyArrayCollection::scrollsWhileLoadingAskOnce() {
    Owner owner;
    owner.answer(5);
    owner.collection.getNextPage();
    owner.collection.getNextPage();
    owner.collection.getNextPage();
    // The first call sets the loading state, and the next two must neither ask again nor advance
    // currentPage, or a page would be skipped.
    QCOMPARE(owner.asked, (QList<int>{2}));
    QCOMPARE(owner.collection.currentPage, 2);
}

void TestLazyArrayCollection::emptyOrMissingPageEndsLoading() {
    Owner owner;
    owner.answer(4);
    owner.collection.getNextPage();
    // An empty list still counts as an answer: it adds no rows but ends the loading state, so page
    // 3 can be asked for next.
    owner.collection.addNextRecords(QVariantList());
    QCOMPARE(owner.collection.length(), 10);
    owner.collection.getNextPage();
    // An invalid QVariant, with no list in it at all, is handled the same way, which the request
    // for page 4 then proves.
    owner.collection.addNextRecords(QVariant());
    QCOMPARE(owner.collection.length(), 10);
    owner.collection.getNextPage();
    QCOMPARE(owner.asked, (QList<int>{2, 3, 4}));
}

void TestLazyArrayCollection::failedPageBlocksUntilReload() {
    Owner owner;
    owner.answer(3);
    owner.collection.getNextPage(); // this call fails: no rows ever come
    owner.collection.getNextPage();
    // The unanswered request leaves the collection loading, so the second call is swallowed.
    QCOMPARE(owner.asked, (QList<int>{2}));
    // A reload calls the loader directly; its answer clears the flag.
    owner.collection.removeAll();
    owner.collection.currentPage = 1;
    owner.answer(3);
    owner.collection.getNextPage();
    // Page 2 appears twice: once for the failed request and once after the reload. Page 1 is
    // absent because the reload does not go through getNextPage.
    QCOMPARE(owner.asked, (QList<int>{2, 2}));
}

void TestLazyArrayCollection::reloadKeepsOldPageCountUntilAnswered() {
    Owner owner;
    owner.answer(7);
    owner.collection.removeAll();
    owner.collection.currentPage = 1;
    // Emptying the collection and resetting currentPage leave maxPage alone; it changes when the
    // new answer brings its own count.
    QCOMPARE(owner.collection.maxPage, 7);
    QCOMPARE(owner.collection.length(), 0);
    owner.answer(2);
    QCOMPARE(owner.collection.maxPage, 2);
}

void TestLazyArrayCollection::pageArrivesWithOneNotice() {
    LazyArrayCollection collection;
    QSignalSpy notices(&collection, &toolkit::ArrayCollection::collectionChanged);
    collection.addNextRecords(rows(0, 10));
    // Ten rows must raise one change signal, not ten, so that a bound view refreshes once per
    // page.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(collection.length(), 10);
}

void TestLazyArrayCollection::noLoaderNoRequest() {
    LazyArrayCollection collection;
    // Further pages are available, so the missing loader alone stops the request. currentPage must
    // then stay put, as no answer could ever end a loading state.
    collection.maxPage = 3;
    collection.getNextPage();
    QCOMPARE(collection.currentPage, 1);
    QVERIFY(!collection.isLoading());
}

void TestLazyArrayCollection::listScrolledToItsEndLoadsEachPageOnce() {
    // The owner is declared before the list and so is destroyed after it, which keeps the data
    // provider alive for as long as the list uses it.
    Owner owner;
    owner.answer(3);
    toolkit::ListView list;
    list.setObjectName("pagedList");
    list.resize(300, 200);
    list.setRowHeight(40);
    list.setDataProvider(&owner.collection);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The screens' scroll hook: at the end of the list, ask for the next page.
    connect(&list, &toolkit::ListView::verticalScrollPositionChanged, &list, [&] {
        if (list.distanceToEnd() == 0)
            owner.collection.getNextPage();
    });

    list.setVerticalScrollPosition(list.maxScrollPosition());
    // Moving 10 away from the end and back makes the position change again, so the hook runs at
    // the end a second time while page 2 is still loading.
    list.setVerticalScrollPosition(list.maxScrollPosition() - 10);
    list.setVerticalScrollPosition(list.maxScrollPosition());
    QCOMPARE(owner.asked, (QList<int>{2})); // still loading page 2
    owner.answer(3);
    // Twenty rows of 40 are 800 high; less the visible 200, the furthest position is 600. The end
    // has moved away, so the list must be scrolled again to ask for page 3.
    QCOMPARE(list.maxScrollPosition(), 20 * 40 - 200.0);
    list.setVerticalScrollPosition(list.maxScrollPosition());
    owner.answer(3);
    list.setVerticalScrollPosition(list.maxScrollPosition() - 10);
    // The end is reached once more, but page 3 is the last one, so the hook's call adds no
    // request.
    list.setVerticalScrollPosition(list.maxScrollPosition());
    QCOMPARE(owner.asked, (QList<int>{2, 3}));
    QCOMPARE(owner.collection.length(), 30);
    Screenshot::save(&list, "lazy-list-last-page");
}

// The list is shown as a real window, so this test needs a full GUI application.
QTEST_MAIN(TestLazyArrayCollection)
#include "tst_lazyarraycollection.moc"
