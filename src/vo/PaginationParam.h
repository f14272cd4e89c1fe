#pragma once

#include <QMetaType>

// A page of a practice-data list: index (lists count from 1) and rows per page.
struct PaginationParam {
    Q_GADGET
    Q_PROPERTY(int PageIndex MEMBER PageIndex)
    Q_PROPERTY(int PageSize MEMBER PageSize)
public:
    int PageIndex = 0;
    int PageSize = 0;

    bool operator==(const PaginationParam&) const = default;
};

Q_DECLARE_METATYPE(PaginationParam)
