#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

struct ReportDateParamVo;

// The date a time-based drill-down is at: day of the month, week number (whole weeks since
// 1 January, from 0), month index (0 for January) and year. The readers take what a tapped
// point's label says and return false, changing nothing, for a label that says nothing.
class DrillDate {
public:
    DrillDate() = default;
    // Day, week, month and year of that date.
    static DrillDate of(const QDate& date);

    int day = 1;
    int week = 0;
    int monthIndex = 0;
    int year = 2001;

    // "Jan 2015": month by its abbreviation in any letter case and the year after the blank;
    // a name of no month reads as none.
    bool takeMonthLabel(const QString& label);
    // "Week-3": the whole number after the first hyphen; none when it is no number.
    bool takeWeekLabel(const QString& label);
    // A calendar date ("3/15/2024", "2024-03-15"): its day, month and year.
    bool takeDayLabel(const QString& label);
    // "2015": the year.
    bool takeYearLabel(const QString& label);

    // The request of one level: the option and this date (the month sent 1-based).
    ReportDateParamVo request(const QString& option) const;

    // {Label: year} rows from `newest` down to `oldest`, newest first.
    static QVariantList yearRows(int newest, int oldest = 2001);
    // Twelve rows {<idField>: 0..11, <labelField>: "January".."December"}.
    static QVariantList monthRows(const QString& idField = QStringLiteral("id"),
                                  const QString& labelField = QStringLiteral("Label"));
    // The position of `year` among year rows, 0 when it is not there.
    static int yearIndex(const QVariantList& rows, int year);
};
