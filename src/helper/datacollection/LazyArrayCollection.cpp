/*
 * Paces a paged list with one loading flag and one page counter. A request raises both, and its
 * outcome, either rows or a failure, lowers the flag, so the owner has to report how each request
 * ended before getNextPage() will ask again.
 */
#include "helper/datacollection/LazyArrayCollection.h"

LazyArrayCollection::LazyArrayCollection(QObject* parent)
    : toolkit::ArrayCollection(parent) {}

LazyArrayCollection::LazyArrayCollection(const QVariantList& rows, QObject* parent)
    : toolkit::ArrayCollection(rows, parent) {}

void LazyArrayCollection::getNextPage() {
    // Without a loader nothing could end the loading state, so nothing is asked for.
    if (currentPage >= maxPage || _loading || !nextPageFunction)
        return;
    _loading = true;
    // Counted up before the call because the loader reads it: from page 1 the loader sees 2.
    ++currentPage;
    nextPageFunction();
}

void LazyArrayCollection::addNextRecords(const QVariantList& rows) {
    addAll(rows);
    // Lowered after the rows are in, so a getNextPage() made while addAll() runs is turned away.
    _loading = false;
}

void LazyArrayCollection::addNextRecords(const QVariant& rows) {
    // A value that is no list counts as an empty page, which still ends the loading state.
    addNextRecords(rows.metaType().id() == QMetaType::QVariantList ? rows.toList()
                                                                   : QVariantList());
}

void LazyArrayCollection::replaceRecords(const QVariantList& rows) {
    setSource(rows);
    _loading = false;
}

void LazyArrayCollection::restart() {
    removeAll();
    currentPage = 1;
    _loading = true;
}

void LazyArrayCollection::startPage(qint32 page) {
    currentPage = page;
    _loading = true;
}

void LazyArrayCollection::pageFailed() {
    if (currentPage > 1)
        --currentPage;
    _loading = false;
}
