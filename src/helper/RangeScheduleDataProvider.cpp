/*
 * Builds a flat list for a date range by filtering the source once per day and collecting copies
 * of the rows that pass. Setting the source or the dates only stores them and signals; the result
 * changes when refresh() is called.
 */
#include "helper/RangeScheduleDataProvider.h"

#include "helper/DateUtils.h"
#include "helper/RowCopy.h"
#include "helper/ScheduleFilterHelper.h"
#include "toolkit/ArrayCollection.h"

#include <algorithm>

RangeScheduleDataProvider::RangeScheduleDataProvider(QObject* parent)
    : QObject(parent) {}

void RangeScheduleDataProvider::setDataProvider(toolkit::ArrayCollection* collection) {
    if (collection == m_dataProvider)
        return;
    m_dataProvider = collection;
    emit dataProviderChanged();
}

void RangeScheduleDataProvider::setStartDate(const QDateTime& date) {
    if (date == m_startDate)
        return;
    m_startDate = date;
    emit startDateChanged();
}

void RangeScheduleDataProvider::setEndDate(const QDateTime& date) {
    if (date == m_endDate)
        return;
    m_endDate = date;
    emit endDateChanged();
}

void RangeScheduleDataProvider::refresh() {
    QVariantList entries;
    QDateTime day = ScheduleFilterHelper::getDateOnly(m_startDate);
    const QDateTime last = ScheduleFilterHelper::getDateOnly(m_endDate);
    const QString sortField = QStringLiteral("SortDate");
    // A missing source, an invalid date or an end before the start leaves the list empty, and an
    // empty result is still published.
    if (m_dataProvider && day.isValid() && last.isValid()) {
        while (day <= last) {
            // A fresh day filter per day; the last one stays installed on the source.
            auto* dayFilter = new ScheduleFilterHelper(this);
            dayFilter->startDateName = QStringLiteral("AssignedDate");
            dayFilter->endDateName = QStringLiteral("DueDate");
            dayFilter->setCurrentDate(day);
            dayFilter->setDataProvider(m_dataProvider);
            // The old filter goes only after the new one is installed, since a filter whose helper
            // is gone lets every row through.
            if (m_lastDayFilter)
                delete m_lastDayFilter.data();
            m_lastDayFilter = dayFilter;
            // The day filter writes its display fields into the row itself, so without a copy the
            // entries of one task would all show the last day.
            for (const QVariant& row : m_dataProvider->toList())
                entries.append(RowCopy::deep(row));
            day = DateUtils::dateAdd(DateUtils::DAY_OF_MONTH, 1, day);
        }
    }
    // A stable sort keeps rows with equal sort values in day order.
    std::stable_sort(entries.begin(), entries.end(), toolkit::ArrayCollection::byField(sortField));
    if (m_resultDataProvider)
        m_resultDataProvider->deleteLater();
    m_resultDataProvider = new toolkit::ArrayCollection(entries, this);
    emit resultDataProviderChanged();
}
