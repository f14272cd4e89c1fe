#pragma once

#include <QWidget>

class DrillDownFrame;
class MultiSelectComponent;
class QToolButton;

namespace toolkit {
class ArrayCollection;
}

// The row above a drill-down report: the year picker `cmbYear`, the month picker `cmbMonth`
// and the chart/list toggle `btnChart`/`btnList`, which switches the frame's mode. What a
// picked year or month does is the screen's: it follows yearChosen and monthChosen.
//
//   bar->setYears(today.year());            // the current year down to 2001
//   bar->setFrame(frame);
//   connect(bar, &DrillBar::monthChosen, this, [this](int month) { ...; frame->reload(); });
class DrillBar : public QWidget {
    Q_OBJECT

public:
    enum class ChartIcon { Line, Pie, Bar };

    explicit DrillBar(QWidget* parent = nullptr);

    MultiSelectComponent* yearPicker() const { return m_year; }
    MultiSelectComponent* monthPicker() const { return m_month; }
    QToolButton* chartButton() const { return m_chart; }
    QToolButton* listButton() const { return m_list; }

    void setFrame(DrillDownFrame* frame);
    // The years offered, newest first.
    void setYears(int newest, int oldest = 2001);
    // The picker shows that year, its first entry when it offers none such.
    void showYear(int year);
    void showMonth(int monthIndex);
    // The month picker's prompt: a level of whole years names no month.
    void showNoMonth();
    // The year the picker shows; `fallback` while it shows none.
    int shownYear(int fallback) const;
    int shownMonth(int fallback) const;

    void setPickersVisible(bool visible);
    void setChartIcon(ChartIcon icon);

signals:
    void yearChosen(int year);
    void monthChosen(int monthIndex);

private:
    void showMode(bool chart);

    toolkit::ArrayCollection* m_years;
    toolkit::ArrayCollection* m_months;
    MultiSelectComponent* m_year;
    MultiSelectComponent* m_month;
    QToolButton* m_chart;
    QToolButton* m_list;
};
