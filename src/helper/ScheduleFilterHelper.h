#pragma once

#include "toolkit/ArrayCollection.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// Filters a task list to the rows of one day: series rows are expanded by their recurrence
// rules, an occurrence that an exception row replaces is hidden, and each shown row gets the
// day's display fields and is sorted by time.
class ScheduleFilterHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString startDateName MEMBER startDateName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString endDateName MEMBER endDateName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString ruleName MEMBER ruleName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString isRecurringName MEMBER isRecurringName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString recurringIdName MEMBER recurringIdName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString newStartDateName MEMBER newStartDateName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString newEndDateName MEMBER newEndDateName NOTIFY fieldNamesChanged)
    Q_PROPERTY(QString sortDate MEMBER sortDate NOTIFY fieldNamesChanged)
    Q_PROPERTY(QDateTime currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChange)

public:
    inline static const QString FREQ = QStringLiteral("FREQ");
    inline static const QString FREQ_DAILY = QStringLiteral("DAILY");
    inline static const QString FREQ_WEEKLY = QStringLiteral("WEEKLY");
    inline static const QString FREQ_MONTHLY = QStringLiteral("MONTHLY");
    inline static const QString FREQ_YEARLY = QStringLiteral("YEARLY");
    inline static const QString INTERVAL = QStringLiteral("INTERVAL");
    inline static const QString BYDAY = QStringLiteral("BYDAY");
    inline static const QString BYMONTHDAY = QStringLiteral("BYMONTHDAY");
    inline static const QString BYWEEKNO = QStringLiteral("BYWEEKNO");
    inline static const QString COUNT = QStringLiteral("COUNT");
    inline static const QString UNTIL = QStringLiteral("UNTIL");

    inline static const QString D_SUNDAY = QStringLiteral("SU");
    inline static const QString D_MONDAY = QStringLiteral("MO");
    inline static const QString D_TUESDAY = QStringLiteral("TU");
    inline static const QString D_WEDNESDAY = QStringLiteral("WE");
    inline static const QString D_THURSDAY = QStringLiteral("TH");
    inline static const QString D_FRIDAY = QStringLiteral("FR");
    inline static const QString D_SATURDAY = QStringLiteral("SA");

    explicit ScheduleFilterHelper(QObject* parent = nullptr);

    // Key to value of each part of a rule text; under "BYDAY" a list of day names.
    static QVariantMap getRuleDictionary(const QString& rule);
    // Day codes separated by "," to the date library's lower-case day names.
    static QStringList createDayList(const QString& text);
    // The calendar day of a date or date text, at local midnight.
    static QDateTime getDateOnly(const QVariant& value);
    // The time of day of a date or date text in the device's short time form ("2:30 PM").
    static QString getTimeString(const QVariant& value);
    // The device's short date form ("3/8/26").
    static QString getShortDateString(const QDateTime& date);

    QString startDateName;
    QString endDateName;
    QString ruleName = QStringLiteral("RecurringRule");
    QString isRecurringName = QStringLiteral("IsRecurring");
    QString recurringIdName = QStringLiteral("RecurringId");
    QString newStartDateName = QStringLiteral("NewStartDate");
    QString newEndDateName = QStringLiteral("NewEndDate");
    QString sortDate = QStringLiteral("SortDate");
    // A further test of each row; a row shows only when it answers true.
    std::function<bool(const QVariant& row)> additionalFilter;

    toolkit::ArrayCollection* dataProvider() const { return m_dataProvider; }
    // Installs the day filter and the sort by time on the collection.
    void setDataProvider(toolkit::ArrayCollection* collection);
    QDateTime currentDate() const { return m_currentDate; }
    void setCurrentDate(const QDateTime& date);

    // The day test of one row against the whole list (writes the row's display fields).
    bool isShownOn(const QVariant& row, const QVariantList& allRows) const;

signals:
    void dataProviderChange();
    void currentDateChange();
    void fieldNamesChanged();

private:
    bool singleRowShows(const QVariant& row, const QDateTime& day) const;
    bool seriesShows(const QVariant& row, const QDateTime& day, const QVariantList& allRows) const;
    bool isReplacedByException(const QVariant& row, const QDateTime& day,
                               const QVariantList& allRows) const;

    QPointer<toolkit::ArrayCollection> m_dataProvider;
    QDateTime m_currentDate = QDateTime::currentDateTime();
};
