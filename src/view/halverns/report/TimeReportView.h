#pragma once

#include "helper/viewerbase/DrillDate.h"
#include "helper/viewerbase/ViewBase.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QVariantList>

class ChartPanel;
class DrillBar;
class DrillDownFrame;
class LoadingView;
class RetryButton;
class QToolButton;
class QVBoxLayout;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// The base of the time-based reports: a year of months, drilled to a month, a week or a day
// and its detail. It holds the selected date, the drill-down frame with its level cache, the
// year and month pickers with the chart/list toggle, the chart, the level list, the back
// button that climbs a level at a time, the loading strip and "Try again".
//
// A report supplies the call of each level, how a level is drawn or listed, what a tap at a
// level does and what its pickers do:
//
//   strandkit::Task* fetch(int level) override { return reportCall(op, optionOf(level)); }
//   void drawLevel(int level, const QVariantList& rows) override { ... chart or list ... }
//   void drillAt(int level, const QVariant& item) override {
//       if (level == 0 && takeMonth(item)) frame()->request(1);
//   }
class TimeReportView : public ViewBase {
    Q_OBJECT

public:
    explicit TimeReportView(QWidget* parent = nullptr);

    DrillDownFrame* frame() const { return m_frame; }
    DrillBar* bar() const { return m_bar; }
    ChartPanel* chartPanel() const { return m_chart; }
    // The list of a level's rows (periods, groups of a day).
    toolkit::ListView* levelList() const { return m_list; }
    toolkit::ArrayCollection* levelRows() const { return m_rows; }
    QToolButton* btnBack() const { return m_btnBack; }
    RetryButton* retryButton() const { return m_retry; }

    const DrillDate& selection() const { return m_date; }
    // The hospital key the report's calls carry.
    virtual int reportKey() const;

    // What a label that reads as no period says.
    static QString unreadableText(const QString& label);

protected:
    // The years the picker offers: the current year + `ahead` down to 2001.
    void setYearsAhead(int ahead);

    virtual strandkit::Task* fetch(int level) = 0;
    // Draws a level shown by the frame (an answer, a back step, a mode change).
    virtual void drawLevel(int level, const QVariantList& rows) = 0;
    // A tap on a chart item or a level row, read against the level on screen.
    virtual void drillAt(int level, const QVariant& item) = 0;
    // The pickers request the current level again for the new date unless a report jumps.
    virtual void yearPicked(int year);
    virtual void monthPicked(int monthIndex);

    void creationComplete() override;

    // The call of a report operation `(hospital key, date record)` with this date.
    using ReportOperation = strandkit::DelegateInvoker::Operation;
    strandkit::Task* reportCall(const ReportOperation& operation, const QString& option,
                                int level = 0, const QVariantList& filter = {},
                                const std::function<QVariant(const QVariant&)>& converter = {});

    // The date, kept as it was before a tap changed it, so a failed call can put it back.
    DrillDate& date();
    // The tapped item's label read as a month, week or day into the date; false (and an
    // alert) when it reads as none.
    bool takeMonth(const QVariant& item);
    bool takeWeek(const QVariant& item);
    bool takeDay(const QVariant& item);
    // Shows the date in the pickers.
    void showDateInPickers();

    // The column under the action bar: the drill bar, the loading strip, "Try again", then
    // the content the screen adds (the chart and the level list are in already).
    QVBoxLayout* column() const { return m_column; }

private:
    void tapped(const QVariant& item);
    void retry();

    DrillDownFrame* m_frame;
    DrillBar* m_bar;
    ChartPanel* m_chart;
    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
    QToolButton* m_btnBack;
    LoadingView* m_loading;
    RetryButton* m_retry;
    QVBoxLayout* m_column;
    int m_yearsAhead = 0;
    DrillDate m_date;
    DrillDate m_dateBeforeTap;
    // What the failed call asked, for "Try again".
    DrillDate m_failedDate;
    int m_failedLevel = 0;
};
