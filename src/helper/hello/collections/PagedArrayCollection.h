#pragma once

#include "helper/hello/collections/IPagedArrayCollection.h"
#include "toolkit/ArrayCollection.h"

// Holds a whole list and shows the rows of one page of it (10 rows a page by default).
// Positions of the collection's own API count within the current page.
class PagedArrayCollection : public toolkit::ArrayCollection, public IPagedArrayCollection {
    Q_OBJECT
    Q_PROPERTY(double currentPage READ currentPage WRITE setCurrentPage NOTIFY pagingChanged)
    Q_PROPERTY(double pageSize READ pageSize WRITE setPageSize NOTIFY pagingChanged)
    Q_PROPERTY(double numberOfPages READ numberOfPages NOTIFY pagingChanged)
    Q_PROPERTY(double lengthTotal READ lengthTotal NOTIFY pagingChanged)

public:
    explicit PagedArrayCollection(QObject* parent = nullptr);
    explicit PagedArrayCollection(const QVariantList& source, QObject* parent = nullptr);

    double currentPage() const override { return _currentPage; }
    // No bound is checked: a page outside 1..numberOfPages shows no rows.
    void setCurrentPage(double page) override;
    double numberOfPages() const override;
    double pageSize() const override { return _pageSize; }
    void setPageSize(double size) override;
    double lengthTotal() const override { return double(sourceRows().size()); }

    void addItemAt(const QVariant& row, int index) override;
    QVariant removeItemAt(int index) override;

signals:
    // Sent on every change notice, as the page values may follow any of them.
    void pagingChanged();

private:
    bool onPage(const QVariant& row);
    void onCollectionChanged();

    double _currentPage = 1;
    double _numberOfPages = 1;
    double _pageSize = 10;
    int _filterCursor = 0;
};
