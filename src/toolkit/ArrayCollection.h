#pragma once

#include "toolkit/CollectionChange.h"

#include <QObject>
#include <QVariantList>

#include <functional>

namespace toolkit {

// An observable list of rows (QVariant: usually a Record) that the list view shows.
//
// It keeps the whole list (the source) and a view of it: the rows that pass the filter
// function, in the order of the sort function (source order without one). Every position in
// the public API counts in the view; with neither filter nor sort the view is the source.
//
// Every change sends collectionChanged() once. Between disableAutoUpdate() and the matching
// enableAutoUpdate() no notice goes out; the resume sends a single "refresh", so a list lays
// itself out once for a whole batch.
//
// Subclassing: paged collections and the like override the virtual mutators or install their
// own filter, and may send notices of their own kind with notify(). The source can be read and
// changed through sourceRows()/setSource(); call refresh() after changing what the filter
// depends on. Rows changed in place (a shared Record) are not re-filtered until refresh();
// itemUpdated() tells the lists to redraw one row.
class ArrayCollection : public QObject {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY collectionChanged)

public:
    using FilterFunction = std::function<bool(const QVariant& row)>;
    // true when `a` goes before `b`.
    using SortFunction = std::function<bool(const QVariant& a, const QVariant& b)>;

    explicit ArrayCollection(QObject* parent = nullptr);
    explicit ArrayCollection(const QVariantList& source, QObject* parent = nullptr);
    ~ArrayCollection() override;

    // The view.
    int length() const;
    bool isEmpty() const { return length() == 0; }
    QVariant getItemAt(int index) const;         // an invalid QVariant outside 0..length-1
    int getItemIndex(const QVariant& row) const; // -1 when not in the view
    bool contains(const QVariant& row) const { return getItemIndex(row) >= 0; }
    QVariantList toList() const;

    // The whole list, filter and sort aside.
    const QVariantList& sourceRows() const { return m_source; }
    // Replaces the whole list; sends "reset".
    virtual void setSource(const QVariantList& source);

    // Appends at the end of the source.
    virtual void addItem(const QVariant& row);
    // Inserts before the view's row at `index` (index == length() appends at the end).
    virtual void addItemAt(const QVariant& row, int index);
    // Appends every row with one notice: an "add" of the rows that join the view where it
    // allows, else a "refresh".
    void addAll(const QVariantList& rows);
    virtual QVariant removeItemAt(int index);
    bool removeItem(const QVariant& row);
    virtual void removeAll();
    // Replaces the view's row at `index`; returns the old row.
    virtual QVariant setItemAt(const QVariant& row, int index);
    // A row changed in place: the lists redraw it.
    void itemUpdated(const QVariant& row);

    void setFilterFunction(FilterFunction filter);
    const FilterFunction& filterFunction() const { return m_filter; }
    void setSortFunction(SortFunction lessThan);
    const SortFunction& sortFunction() const { return m_sort; }
    // Sort by one field of Record rows (text, number or date), as a convenience.
    static SortFunction byField(const QString& field, bool descending = false);
    // Re-applies filter and sort; sends "refresh".
    virtual void refresh();

    void disableAutoUpdate();
    void enableAutoUpdate();
    bool isAutoUpdating() const { return m_suspended == 0; }

    // Same row: records by identity, other values by value.
    static bool sameRow(const QVariant& a, const QVariant& b);

signals:
    void collectionChanged(const toolkit::CollectionChange& change);

protected:
    // Sends a notice unless notices are suspended (then the resume sends one "refresh").
    void notify(const CollectionChange& change);
    // Source position of the view's row at `index`; `index == length()` maps to the end.
    int sourceIndexOf(int viewIndex) const;
    // View position of the source row at `sourceIndex`, or -1 when filtered out.
    int viewIndexOf(int sourceIndex) const;
    bool hasView() const { return bool(m_filter) || bool(m_sort); }
    void rebuildView();

private:
    QVariantList m_source;
    QList<int> m_view; // source positions, only while a filter or sort is set
    FilterFunction m_filter;
    SortFunction m_sort;
    int m_suspended = 0;
    bool m_changedWhileSuspended = false;
};

} // namespace toolkit
