#pragma once

// A list that shows one page of its whole list at a time.
class IPagedArrayCollection {
public:
    virtual ~IPagedArrayCollection() = default;

    virtual double currentPage() const = 0; // from 1
    virtual void setCurrentPage(double page) = 0;
    virtual double numberOfPages() const = 0;
    virtual double pageSize() const = 0;
    virtual void setPageSize(double size) = 0;
    virtual double lengthTotal() const = 0;
};
