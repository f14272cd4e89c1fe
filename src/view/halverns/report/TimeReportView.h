#pragma once

#include "helper/viewerbase/DrillDate.h"
#include "view/halverns/report/ReportScreen.h"

// The base of the time-based reports: a year of months, drilled to a month, a week or a day
// and its detail, with the year and month pickers. It holds the selected date and puts it
// back when a call fails.
//
//   strandkit::Task* fetch(int level) override { return reportCall(op, optionOf(level)); }
//   void drillAt(int level, const QVariant& item) override {
//       if (level == 0 && takeMonth(item)) frame()->request(1);
//   }
class TimeReportView : public ReportScreen {
    Q_OBJECT

public:
    explicit TimeReportView(QWidget* parent = nullptr);

    const DrillDate& selection() const { return m_date; }

protected:
    // The years the picker offers: the current year + `ahead` down to 2001.
    void setYearsAhead(int ahead) { m_yearsAhead = ahead; }

    // The level whose rows are the months of one year (0 unless a report starts above it).
    virtual int yearLevel() const { return 0; }

    // The pickers request the current level again for the new date unless a report jumps; a
    // month picked at the year level or above opens that month.
    virtual void yearPicked(int year);
    virtual void monthPicked(int monthIndex);

    void creationComplete() override;
    void keepForFailure() override { m_dateBeforeTap = m_date; }
    void restoreAfterFailure() override;
    void restoreForRetry() override { m_date = m_failedDate; }

    // The call of a report operation `(hospital key, date record)` for this date.
    strandkit::Task* reportCall(const strandkit::DelegateInvoker::Operation& operation,
                                const QString& option, int level = 0,
                                const QVariantList& filter = {},
                                const std::function<QVariant(const QVariant&)>& converter = {});

    DrillDate& date() { return m_date; }
    // The tapped item's label read as a month, week or day into the date; false (and an
    // alert) when it reads as none.
    bool takeMonth(const QVariant& item);
    bool takeYear(const QVariant& item);
    bool takeWeek(const QVariant& item);
    bool takeDay(const QVariant& item);
    // The pickers show the date of the level on screen: its year, and its month below the
    // year level (above it the month picker shows its prompt).
    void showDateInPickers();

    // The reports that drill a year to months, weeks and days: the option of each level, and
    // a tap at the year, month or week level, which asks the level below.
    static QString weeklyOption(int level);
    void drillWeekly(int level, const QVariant& item);

private:
    bool take(const QVariant& item, bool (DrillDate::*reader)(const QString&));

    int m_yearsAhead = 0;
    DrillDate m_date;
    DrillDate m_dateBeforeTap;
    DrillDate m_failedDate;
};
