/*
 * Joins two date pickers and a chart/list toggle into one row for a drill-down report. Picks leave
 * as signals carrying a plain year or month index, while the toggle acts directly on the frame
 * given to setFrame(). The pickers draw on row collections made by DrillDate, so the field names
 * used here must match the ones it writes.
 */
#include "helper/viewerbase/DrillBar.h"

#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/DrillDate.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Auto-exclusive buttons exclude each other only among siblings, so both toggles must be created
// with the same parent.
QToolButton* toggleButton(const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QIcon iconOf(const QString& file) {
    // Picks the 24, 36 or 48 pixel size by screen density.
    return QIcon(toolkit::Picture::load(QStringLiteral(":/skins/") + file,
                                        toolkit::Density::pick(24, 36, 48)));
}

} // namespace

DrillBar::DrillBar(QWidget* parent)
    : QWidget(parent)
    , m_years(new toolkit::ArrayCollection(this))
    , m_months(new toolkit::ArrayCollection(DrillDate::monthRows(), this))
    , m_year(new MultiSelectComponent(this))
    , m_month(new MultiSelectComponent(this))
    , m_chart(toggleButton(QStringLiteral("btnChart"), this))
    , m_list(toggleButton(QStringLiteral("btnList"), this)) {
    setObjectName(QStringLiteral("drillBar"));
    setAttribute(Qt::WA_StyledBackground);
    m_year->setObjectName(QStringLiteral("cmbYear"));
    m_year->setLabelField(QStringLiteral("Label"));
    m_year->setPrompt(tr("Year"));
    m_year->setDataProvider(m_years);
    m_month->setObjectName(QStringLiteral("cmbMonth"));
    m_month->setLabelField(QStringLiteral("Label"));
    m_month->setPrompt(tr("Month"));
    m_month->setDataProvider(m_months);
    m_list->setIcon(iconOf(QStringLiteral("list.svg")));
    m_list->setToolTip(tr("List"));
    setChartIcon(ChartIcon::Line);
    // The mode a new DrillDownFrame starts in; setFrame() replaces it with the frame's actual
    // mode.
    m_chart->setChecked(true);

    auto* row = new QHBoxLayout(this);
    const int margin = toolkit::Density::scaled(4);
    row->setContentsMargins(margin, margin, margin, margin);
    row->addWidget(m_year, 1);
    row->addWidget(m_month, 1);
    row->addWidget(m_chart);
    row->addWidget(m_list);

    connect(m_year, &MultiSelectComponent::change, this, [this](const QVariant& item) {
        // A year row holds nothing but its Label, so the year is read from there; a month row
        // carries its index, 0 to 11, in id.
        emit yearChosen(Record::from(item).value(QStringLiteral("Label")).toInt());
    });
    connect(m_month, &MultiSelectComponent::change, this, [this](const QVariant& item) {
        emit monthChosen(Record::from(item).value(QStringLiteral("id")).toInt());
    });
}

// Call it once for a bar, since every call adds connections and removes none. The frame is their
// context, so they end when it is destroyed.
void DrillBar::setFrame(DrillDownFrame* frame) {
    showMode(frame->isChart());
    connect(m_chart, &QToolButton::clicked, frame, [this, frame] {
        // The buttons change first because setChart() emits levelShown at once, and the slots that
        // draw then find the toggle already right.
        showMode(true);
        frame->setChart(true);
    });
    connect(m_list, &QToolButton::clicked, frame, [this, frame] {
        showMode(false);
        frame->setChart(false);
    });
}

// Years run downwards, so a newest year below the oldest leaves the picker empty.
void DrillBar::setYears(int newest, int oldest) {
    m_years->setSource(DrillDate::yearRows(newest, oldest));
    m_year->setDataProvider(m_years);
}

void DrillBar::showYear(int year) {
    // With years 2024 to 2001, 2022 selects index 2, and 1999, which is not offered, selects index
    // 0, the year 2024.
    m_year->setSelectedIndex(DrillDate::yearIndex(m_years->sourceRows(), year));
}

void DrillBar::showMonth(int monthIndex) {
    // Out of range values are clamped: -1 shows January and 12 shows December.
    m_month->setSelectedIndex(qBound(0, monthIndex, 11));
}

void DrillBar::showNoMonth() {
    m_month->clearSelection();
}

int DrillBar::shownYear(int fallback) const {
    // An invalid item means nothing is selected, as after showNoMonth() for the month, and the
    // caller's fallback is returned.
    const QVariant item = m_year->selectedItem();
    return item.isValid() ? Record::from(item).value(QStringLiteral("Label")).toInt() : fallback;
}

int DrillBar::shownMonth(int fallback) const {
    const QVariant item = m_month->selectedItem();
    return item.isValid() ? Record::from(item).value(QStringLiteral("id")).toInt() : fallback;
}

void DrillBar::setPickersVisible(bool visible) {
    m_year->setVisible(visible);
    m_month->setVisible(visible);
}

void DrillBar::setChartIcon(ChartIcon icon) {
    switch (icon) {
    case ChartIcon::Line:
        m_chart->setIcon(iconOf(QStringLiteral("chart_line.svg")));
        break;
    case ChartIcon::Pie:
        m_chart->setIcon(iconOf(QStringLiteral("chart_pie.svg")));
        break;
    case ChartIcon::Bar:
        m_chart->setIcon(iconOf(QStringLiteral("chart_bar.svg")));
        break;
    }
    m_chart->setToolTip(tr("Chart"));
}

void DrillBar::showMode(bool chart) {
    // A checked auto-exclusive button ignores setChecked(false). When switching to the list this
    // line therefore has no effect, and checking the list button below is what releases the chart
    // button.
    m_chart->setChecked(chart);
    m_list->setChecked(!chart);
}
