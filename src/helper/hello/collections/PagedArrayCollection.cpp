#include "helper/hello/collections/PagedArrayCollection.h"

#include "helper/hello/collections/PagedCollectionEventKind.h"

#include <cmath>

PagedArrayCollection::PagedArrayCollection(QObject* parent)
    : PagedArrayCollection(QVariantList(), parent) {}

PagedArrayCollection::PagedArrayCollection(const QVariantList& source, QObject* parent)
    : toolkit::ArrayCollection(source, parent) {
    connect(this, &toolkit::ArrayCollection::collectionChanged, this,
            &PagedArrayCollection::onCollectionChanged);
    setFilterFunction([this](const QVariant& row) { return onPage(row); });
}

bool PagedArrayCollection::onPage(const QVariant& row) {
    // The view is rebuilt by one pass over the whole list in order, so the cursor names the
    // row's position; it is checked against the row and searched for when it does not match.
    const QVariantList& rows = sourceRows();
    if (rows.isEmpty())
        return false;
    int index = _filterCursor < rows.size() ? _filterCursor : 0;
    if (!sameRow(rows.at(index), row)) {
        index = 0;
        while (index < rows.size() && !sameRow(rows.at(index), row))
            ++index;
    }
    _filterCursor = (index + 1) % int(rows.size());
    return _pageSize * (_currentPage - 1) <= index && index < _pageSize * _currentPage;
}

void PagedArrayCollection::setCurrentPage(double page) {
    _currentPage = page;
    refresh();
    notify({PagedCollectionEventKind::CURRENTPAGE_CHANGE, -1, {}});
}

void PagedArrayCollection::setPageSize(double size) {
    _pageSize = size;
    refresh();
    notify({PagedCollectionEventKind::PAGESIZE_CHANGE, -1, {}});
}

double PagedArrayCollection::numberOfPages() const {
    if (sourceRows().isEmpty() || _pageSize <= 0)
        return 0;
    return std::ceil(double(sourceRows().size()) / _pageSize);
}

void PagedArrayCollection::addItemAt(const QVariant& row, int index) {
    toolkit::ArrayCollection::addItemAt(row, index);
    // Rows after the new one move to later pages: the page is laid out again.
    refresh();
}

QVariant PagedArrayCollection::removeItemAt(int index) {
    const QVariant row = toolkit::ArrayCollection::removeItemAt(index);
    refresh();
    return row;
}

void PagedArrayCollection::onCollectionChanged() {
    const double pages = numberOfPages();
    if (pages != _numberOfPages) {
        _numberOfPages = pages;
        notify({PagedCollectionEventKind::NUMBEROFPAGES_CHANGE, -1, {}});
    }
    emit pagingChanged();
}
