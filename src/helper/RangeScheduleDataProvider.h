#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include "toolkit/ArrayCollection.h"

class ScheduleFilterHelper;

// Expands a task list over the days of a range: one copy of a row for each day it shows on,
// carrying that day's display fields, all sorted by time.
class RangeScheduleDataProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(toolkit::ArrayCollection* dataProvider READ dataProvider WRITE setDataProvider NOTIFY
                   dataProviderChanged)
    Q_PROPERTY(QDateTime startDate READ startDate WRITE setStartDate NOTIFY startDateChanged)
    Q_PROPERTY(QDateTime endDate READ endDate WRITE setEndDate NOTIFY endDateChanged)
    Q_PROPERTY(toolkit::ArrayCollection* resultDataProvider READ resultDataProvider NOTIFY
                   resultDataProviderChanged)

public:
    explicit RangeScheduleDataProvider(QObject* parent = nullptr);

    toolkit::ArrayCollection* dataProvider() const { return m_dataProvider; }
    void setDataProvider(toolkit::ArrayCollection* collection);
    QDateTime startDate() const { return m_startDate; }
    void setStartDate(const QDateTime& date);
    QDateTime endDate() const { return m_endDate; }
    void setEndDate(const QDateTime& date);
    // A new collection on every refresh(), owned by this provider; the previous one is
    // deleted later, so holders keep it in a QPointer.
    toolkit::ArrayCollection* resultDataProvider() const { return m_resultDataProvider; }

    // Rebuilds resultDataProvider; the source is left filtered to the range's last day.
    void refresh();

signals:
    void dataProviderChanged();
    void startDateChanged();
    void endDateChanged();
    void resultDataProviderChanged();

private:
    QPointer<toolkit::ArrayCollection> m_dataProvider;
    QDateTime m_startDate;
    QDateTime m_endDate;
    QPointer<toolkit::ArrayCollection> m_resultDataProvider;
    QPointer<ScheduleFilterHelper> m_lastDayFilter;
};
