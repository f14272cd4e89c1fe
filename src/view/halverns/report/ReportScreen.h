#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QHash>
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

// The base of the web-site report screens: the drill-down frame with its level cache, the bar
// with the chart/list toggle (and the pickers of the time-based reports), the chart, the list
// of a level's rows, a detail list, the back button that climbs a level at a time, the loading
// strip and "Try again" after a failed call.
//
// A report supplies the call of each level, how a level is drawn or listed and what a tap at
// a level does. States: "chart" and "dayPie" show the chart, "list", "daylist", "dayList" and
// "day" the level list, "daydetail" and "detail" the detail list.
class ReportScreen : public ViewBase {
    Q_OBJECT

public:
    explicit ReportScreen(QWidget* parent = nullptr);

    DrillDownFrame* frame() const { return m_frame; }
    DrillBar* bar() const { return m_bar; }
    ChartPanel* chartPanel() const { return m_chart; }
    toolkit::ListView* levelList() const { return m_list; }
    toolkit::ArrayCollection* levelRows() const { return m_rows; }
    toolkit::ListView* detailList() const { return m_detail; }
    toolkit::ArrayCollection* detailRows() const { return m_detailRows; }
    QToolButton* btnBack() const { return m_btnBack; }
    RetryButton* retryButton() const { return m_retry; }

    // The hospital key the report's calls carry.
    virtual int reportKey() const;

    // What a label that reads as no period says.
    static QString unreadableText(const QString& label);

protected:
    virtual strandkit::Task* fetch(int level) = 0;
    // Draws a level shown by the frame (an answer, a back step, a mode change).
    virtual void drawLevel(int level, const QVariantList& rows) = 0;
    // A tap on a chart item or a level row, read against the level on screen.
    virtual void drillAt(int level, const QVariant& item) = 0;
    // Before a tap or a picker changes what the next call asks; put back after it failed.
    virtual void keepForFailure() {}
    virtual void restoreAfterFailure() {}
    // The call "Try again" sends puts the failed call's choices back first.
    virtual void restoreForRetry() {}
    // A back step the screen takes itself before the frame climbs a level (a list shown
    // beyond the frame's levels); true when it took one.
    virtual bool stepBack() { return false; }

    // A delegate invoker of a report operation with its arguments and converter.
    static strandkit::Task* call(const strandkit::DelegateInvoker::Operation& operation,
                                 const QVariantList& arguments,
                                 const std::function<QVariant(const QVariant&)>& converter = {});
    // Rows {Label, Total} as the pie ("chart") or the list ("list"), by the mode.
    void showPieOrList(const QVariantList& rows);
    // A slice's text: "<Label>\n<Total> (<percent>%)".
    static QString pieLabelFunction(const QVariant& item, double percent);

    // Whether a level is shown for a change of mode, not for its answer or a back step.
    bool shownForMode() const;

    // The column under the action bar: bar, loading strip, "Try again", then the content.
    QVBoxLayout* column() const { return m_column; }

private:
    void tapped(const QVariant& item);
    void retry();
    // One step back; false at the top: the screen is to be left.
    bool back();

    DrillDownFrame* m_frame;
    DrillBar* m_bar;
    ChartPanel* m_chart;
    toolkit::ArrayCollection* m_rows;
    toolkit::ListView* m_list;
    toolkit::ArrayCollection* m_detailRows;
    toolkit::ListView* m_detail;
    QToolButton* m_btnBack;
    LoadingView* m_loading;
    RetryButton* m_retry;
    QVBoxLayout* m_column;
    int m_failedLevel = 0;
    // The level the list last showed, and where each level's list was left.
    int m_listLevel = -1;
    QHash<int, double> m_listScroll;
};
