#pragma once

#include "toolkit/ArrayCollection.h"

#include <functional>

// A list that grows page by page as it is scrolled: the owner loads page 1 itself, binds its
// page loader to nextPageFunction, and calls getNextPage() when the list reaches its end.
class LazyArrayCollection : public toolkit::ArrayCollection {
    Q_OBJECT

public:
    explicit LazyArrayCollection(QObject* parent = nullptr);
    explicit LazyArrayCollection(const QVariantList& rows, QObject* parent = nullptr);

    // The page asked for last (from 1), the pages the server reported, the page size to ask.
    qint32 currentPage = 1;
    qint32 maxPage = 1;
    qint32 recordPerPage = 10;
    // Reads currentPage to know which page to fetch.
    std::function<void()> nextPageFunction;

    // Asks for the next page unless one is on its way or the last one is here.
    void getNextPage();
    // Appends a page's rows with one notice and ends the loading state.
    void addNextRecords(const QVariantList& rows);
    void addNextRecords(const QVariant& rows);
    // Replaces all rows by a page's rows with one notice and ends the loading state.
    void replaceRecords(const QVariantList& rows);
    // Empties the rows and marks page 1 as on its way (the owner then asks for it).
    void restart();
    // Marks `page` as on its way, the rows kept (a list that pages by buttons).
    void startPage(qint32 page);
    // A page that did not come: its number is given back so that it can be asked again, and
    // the loading mark ends without adding rows.
    void pageFailed();

    bool isLoading() const { return _loading; }

protected:
    bool _loading = false;
};
