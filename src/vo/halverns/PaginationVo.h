#pragma once

#include <QMetaType>

// A page of a web-site list: index (lists count from 1) and rows per page.
struct PaginationVo {
    Q_GADGET
    Q_PROPERTY(int PageIndex MEMBER PageIndex)
    Q_PROPERTY(int PageSize MEMBER PageSize)
public:
    int PageIndex = 0;
    int PageSize = 0;

    bool operator==(const PaginationVo&) const = default;
};

Q_DECLARE_METATYPE(PaginationVo)
