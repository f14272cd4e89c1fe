#pragma once

#include <QString>

// The kinds of the paging notices of a PagedArrayCollection.
class PagedCollectionEventKind {
public:
    PagedCollectionEventKind() = delete;

    inline static const QString CURRENTPAGE_CHANGE = QStringLiteral("currentPageChange");
    inline static const QString PAGESIZE_CHANGE = QStringLiteral("pageSizeChange");
    inline static const QString NUMBEROFPAGES_CHANGE = QStringLiteral("numberOfPagesChange");
};
