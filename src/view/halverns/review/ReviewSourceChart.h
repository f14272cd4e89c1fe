#pragma once

#include "helper/viewerbase/ViewBase.h"

class ChartPanel;
class LoadingView;
class ReviewSourceLoad;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// A review chart over the hospital's review sites: the chart (with room for a legend below it)
// in a scrolling area, or the same figures as a list, switched by `btnChart` and `btnList`;
// the no-data notice while there is nothing to show; the loading strip while anything loads.
// States "chart", "list" and "no_data". A mode chosen while loading holds once the figures
// are in.
class ReviewSourceChart : public ViewBase {
    Q_OBJECT

public:
    ReviewSourceChart(int loads, int fields, const QString& chartIcon, QWidget* parent = nullptr);

    ReviewSourceLoad* load() const { return m_load; }
    QToolButton* btnChart() const { return m_btnChart; }
    QToolButton* btnList() const { return m_btnList; }
    ChartPanel* chartPanel() const { return m_chart; }
    toolkit::ListView* list() const { return m_list; }
    toolkit::ArrayCollection* listRows() const { return m_listRows; }
    bool isChart() const { return m_isChart; }
    bool isLoading() const { return m_isLoading; }

protected:
    void creationComplete() override;
    // Whether there are figures to show.
    virtual bool hasRows() const = 0;
    // Redraws the chart from the figures.
    virtual void drawChart() = 0;
    // The list's rows from the figures.
    virtual QVariantList listContent() const = 0;
    // The column under the chart, for a legend.
    QVBoxLayout* underChart() const { return m_underChart; }
    void setLoading(bool loading);
    // The state of the chosen mode, or "no_data" without figures.
    void showMode();

private:
    void chooseMode(bool chart);

    ReviewSourceLoad* m_load;
    QToolButton* m_btnChart;
    QToolButton* m_btnList;
    LoadingView* m_loading;
    ChartPanel* m_chart;
    QVBoxLayout* m_underChart;
    QWidget* m_chartArea;
    toolkit::ArrayCollection* m_listRows;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    bool m_isChart = true;
    bool m_isLoading = false;
};
