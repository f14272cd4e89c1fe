/*
 * Turns two optional date picks into the window a list queries. Defaults are worked out from today
 * each time they are asked for, the fields override them one side at a time, and apply() freezes
 * the result, which window() then returns until the next apply().
 */
#include "helper/viewerbase/DateWindowBar.h"

#include "helper/component/DateSelectComponent.h"
#include "helper/viewerbase/ScreenClock.h"

#include <QHBoxLayout>
#include <QPushButton>

DateWindowBar::DateWindowBar(QWidget* parent)
    : QWidget(parent)
    , m_txtStart(new DateSelectComponent(this))
    , m_txtEnd(new DateSelectComponent(this))
    , m_btnGo(new QPushButton(tr("Go"), this)) {
    setObjectName(QStringLiteral("dateWindowBar"));
    m_txtStart->setObjectName(QStringLiteral("txtStart"));
    m_txtEnd->setObjectName(QStringLiteral("txtEnd"));
    m_btnGo->setObjectName(QStringLiteral("btnGo"));
    m_txtStart->setAccessibleName(tr("Start date"));
    m_txtEnd->setAccessibleName(tr("End date"));
    connect(m_btnGo, &QPushButton::clicked, this, [this] {
        // The window is applied before the signal, so a slot that reads window() already gets the
        // new dates.
        apply();
        emit windowChosen();
    });
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_txtStart, 1);
    row->addWidget(m_txtEnd, 1);
    row->addWidget(m_btnGo);
}

void DateWindowBar::setDefaultSpan(int startDays, int endDays) {
    // defaults() prefers a rule to the day counts, so an earlier rule has to go for the span to
    // count.
    m_rule = nullptr;
    m_startDays = startDays;
    m_endDays = endDays;
    showDefaults();
}

void DateWindowBar::setDefaultRule(std::function<DateWindow(const QDate& today)> rule) {
    m_rule = std::move(rule);
    showDefaults();
}

void DateWindowBar::showDefaults() {
    const DateWindow window = defaults();
    m_txtStart->setPrompt(window.startText());
    m_txtEnd->setPrompt(window.endText());
}

void DateWindowBar::showEvent(QShowEvent* event) {
    // Today may have moved on since the bar was last shown. Only the prompts are renewed; an
    // applied window stays.
    showDefaults();
    QWidget::showEvent(event);
}

DateWindow DateWindowBar::defaults() const {
    const QDate today = ScreenClock::today();
    if (m_rule)
        return m_rule(today);
    return {today.addDays(m_startDays), today.addDays(m_endDays)};
}

DateWindow DateWindowBar::fields() const {
    // Each side falls back by itself: with a span of 0 to 3 on 10 March, picking only the end 20
    // March gives 10 to 20 March.
    DateWindow window = defaults();
    if (m_txtStart->selectedDate().isValid())
        window.start = m_txtStart->selectedDate().date();
    if (m_txtEnd->selectedDate().isValid())
        window.end = m_txtEnd->selectedDate().date();
    return window;
}

DateWindow DateWindowBar::window() const {
    return m_applied ? m_window : defaults();
}

DateWindow DateWindowBar::apply() {
    m_window = fields();
    m_applied = true;
    return m_window;
}

void DateWindowBar::clear() {
    m_txtStart->setSelectedDate(QDateTime());
    m_txtEnd->setSelectedDate(QDateTime());
    // Runs after both fields are blank, so fields() yields the defaults. windowChosen is not
    // emitted; the caller reloads the list.
    apply();
}
