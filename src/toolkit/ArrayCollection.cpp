/*
 * Stores the rows once, in m_source, and lays a list of source positions over them while a filter
 * or sort is set; otherwise m_view is empty and positions are used directly. A mutator translates
 * its view position with sourceIndexOf(), changes the source, rebuilds the view and only then
 * notifies, so listeners read the finished state. Notices pass through notify(), which holds them
 * back while updates are suspended; enableAutoUpdate() then sends one in their place.
 */
#include "toolkit/ArrayCollection.h"

#include "platform/amf/Record.h"

#include <QDateTime>

#include <algorithm>

namespace toolkit {

ArrayCollection::ArrayCollection(QObject* parent)
    : QObject(parent) {}

ArrayCollection::ArrayCollection(const QVariantList& source, QObject* parent)
    : QObject(parent)
    , m_source(source) {}

ArrayCollection::~ArrayCollection() = default;

int ArrayCollection::length() const {
    return hasView() ? m_view.size() : m_source.size();
}

QVariant ArrayCollection::getItemAt(int index) const {
    if (index < 0 || index >= length())
        return {};
    // With the source A, B, C and a filter that drops B, m_view is [0, 2], and position 1 gives C.
    return m_source.at(hasView() ? m_view.at(index) : index);
}

// A linear search of the view; of several equal rows the first is found, and a row hidden by the
// filter is not.
int ArrayCollection::getItemIndex(const QVariant& row) const {
    for (int i = 0, n = length(); i < n; ++i) {
        if (sameRow(getItemAt(i), row))
            return i;
    }
    return -1;
}

QVariantList ArrayCollection::toList() const {
    if (!hasView())
        return m_source;
    QVariantList rows;
    rows.reserve(m_view.size());
    for (int sourceIndex : m_view)
        rows.append(m_source.at(sourceIndex));
    return rows;
}

void ArrayCollection::setSource(const QVariantList& source) {
    m_source = source;
    rebuildView();
    notify({CollectionChange::Reset, -1, {}});
}

void ArrayCollection::addItem(const QVariant& row) {
    addItemAt(row, length());
}

void ArrayCollection::addItemAt(const QVariant& row, int index) {
    if (index < 0 || index > length())
        return;
    // Given m_view [0, 2], index 1 inserts at source position 2, directly before the row seen
    // there. The position must be read before the insert, which shifts the rows after it.
    const int sourceIndex = sourceIndexOf(index);
    m_source.insert(sourceIndex, row);
    rebuildView();
    // Under a sort the row lands where the order puts it, not at the index asked for, so the
    // notice carries the place it really took. A row the filter hides has no place, and no notice
    // goes out.
    const int location = hasView() ? viewIndexOf(sourceIndex) : sourceIndex;
    if (location >= 0)
        notify({CollectionChange::Add, location, {row}});
}

void ArrayCollection::addAll(const QVariantList& rows) {
    if (rows.isEmpty())
        return;
    // Length and view are kept from before the append, to tell afterwards where the new rows begin
    // and whether the old ones moved.
    const int before = length();
    const QList<int> viewBefore = m_view;
    m_source.append(rows);
    rebuildView();
    // Without a sort the rows that pass the filter join the end of the view, so the lists
    // lay out only the new rows and keep their place. A filter that judges rows by their
    // position may move old rows too, and a sort places the new ones anywhere: then the
    // view changed as a whole.
    // The view's old rows still lead it (std::equal: Qt's list comparison hands memcmp a null
    // pointer when a list is empty).
    const bool oldRowsLead =
        !hasView() || (m_view.size() >= viewBefore.size() &&
                       std::equal(viewBefore.cbegin(), viewBefore.cend(), m_view.cbegin()));
    // If 3 rows were visible and one of two new rows passes the filter, the notice is an add at 3
    // with that single row. If none passes, a refresh is sent.
    if (!m_sort && oldRowsLead && length() > before) {
        QVariantList added;
        added.reserve(length() - before);
        for (int i = before; i < length(); ++i)
            added.append(getItemAt(i));
        notify({CollectionChange::Add, before, added});
    } else {
        notify({CollectionChange::Refresh, -1, {}});
    }
}

QVariant ArrayCollection::removeItemAt(int index) {
    if (index < 0 || index >= length())
        return {};
    // Translated while the view still matches the source; removing the row renumbers those after
    // it, and rebuildView() corrects the view.
    const int sourceIndex = sourceIndexOf(index);
    const QVariant row = m_source.takeAt(sourceIndex);
    rebuildView();
    notify({CollectionChange::Remove, index, {row}});
    return row;
}

bool ArrayCollection::removeItem(const QVariant& row) {
    const int index = getItemIndex(row);
    if (index < 0)
        return false;
    removeItemAt(index);
    return true;
}

void ArrayCollection::removeAll() {
    // Judged by the source, not the view: rows that are all filtered out are still removed and
    // still announced.
    if (m_source.isEmpty())
        return;
    m_source.clear();
    m_view.clear();
    notify({CollectionChange::Reset, -1, {}});
}

QVariant ArrayCollection::setItemAt(const QVariant& row, int index) {
    if (index < 0 || index >= length())
        return {};
    const int sourceIndex = sourceIndexOf(index);
    const QVariant old = m_source.at(sourceIndex);
    m_source[sourceIndex] = row;
    if (hasView()) {
        // The new row may fail the filter or sort elsewhere: the view changes as a whole.
        rebuildView();
        notify({CollectionChange::Refresh, -1, {}});
    } else {
        // The notice carries the new row first and the old one second.
        notify({CollectionChange::Replace, index, {row, old}});
    }
    return old;
}

void ArrayCollection::itemUpdated(const QVariant& row) {
    const int index = getItemIndex(row);
    if (index >= 0)
        notify({CollectionChange::Update, index, {row}});
}

void ArrayCollection::setFilterFunction(FilterFunction filter) {
    // An empty function takes the filter away; once no sort is set either, the refresh empties
    // m_view and positions count in the source again.
    m_filter = std::move(filter);
    refresh();
}

void ArrayCollection::setSortFunction(SortFunction lessThan) {
    m_sort = std::move(lessThan);
    refresh();
}

ArrayCollection::SortFunction ArrayCollection::byField(const QString& field, bool descending) {
    return [field, descending](const QVariant& a, const QVariant& b) {
        const QVariant x = Record::from(a).value(field);
        const QVariant y = Record::from(b).value(field);
        const QPartialOrdering order = QVariant::compare(x, y);
        // Values that cannot be compared count as neither before nor after each other, so the sort
        // treats them as equal.
        if (order == QPartialOrdering::Unordered)
            return false;
        // Descending tests for greater rather than negating less: equal values must give false
        // both ways, or the comparison would not be a valid order for std::stable_sort.
        return descending ? order == QPartialOrdering::Greater : order == QPartialOrdering::Less;
    };
}

void ArrayCollection::refresh() {
    rebuildView();
    notify({CollectionChange::Refresh, -1, {}});
}

void ArrayCollection::disableAutoUpdate() {
    // A counter, so that batches may nest: after two calls the first enableAutoUpdate() leaves 1
    // and stays silent, and the second one resumes.
    ++m_suspended;
}

void ArrayCollection::enableAutoUpdate() {
    if (m_suspended == 0)
        return;
    if (--m_suspended == 0 && m_changedWhileSuspended) {
        // Cleared before the signal, so a listener that suspends and changes the collection again
        // starts from a clean flag.
        m_changedWhileSuspended = false;
        emit collectionChanged({CollectionChange::Refresh, -1, {}});
    }
}

bool ArrayCollection::sameRow(const QVariant& a, const QVariant& b) {
    // A record never matches a plain value; two records are left to Record's own comparison.
    if (Record::isRecord(a) || Record::isRecord(b))
        return Record::isRecord(a) && Record::isRecord(b) && Record::from(a) == Record::from(b);
    return a == b;
}

void ArrayCollection::notify(const CollectionChange& change) {
    if (m_suspended > 0) {
        m_changedWhileSuspended = true;
        return;
    }
    emit collectionChanged(change);
}

int ArrayCollection::sourceIndexOf(int viewIndex) const {
    if (!hasView())
        return viewIndex;
    // The end of the view means the end of the source, not the place after the last visible row:
    // with m_view [0, 2] over 5 rows, index 2 gives 5.
    if (viewIndex >= m_view.size())
        return m_source.size();
    return m_view.at(viewIndex);
}

int ArrayCollection::viewIndexOf(int sourceIndex) const {
    if (!hasView())
        return sourceIndex < m_source.size() ? sourceIndex : -1;
    const int found = int(m_view.indexOf(sourceIndex));
    return found;
}

// Runs the filter over the whole source and sorts again on each call, so adding many rows one by
// one costs far more than addAll().
void ArrayCollection::rebuildView() {
    m_view.clear();
    if (!hasView())
        return;
    m_view.reserve(m_source.size());
    for (int i = 0; i < m_source.size(); ++i) {
        if (!m_filter || m_filter(m_source.at(i)))
            m_view.append(i);
    }
    if (m_sort) {
        // Positions are sorted, not rows, so the source keeps its own order. The sort is stable:
        // rows that compare equal stay in source order.
        std::stable_sort(m_view.begin(), m_view.end(),
                         [this](int a, int b) { return m_sort(m_source.at(a), m_source.at(b)); });
    }
}

} // namespace toolkit
