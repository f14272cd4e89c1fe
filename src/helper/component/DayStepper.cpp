/*
 * Shows one day and moves it by single steps or by a pick in the date chooser; both paths store
 * the day through setDay and then emit dayChosen. The time of day starts as the moment of
 * construction and is carried along by steps and picks until setDay brings another.
 */
#include "helper/component/DayStepper.h"

#include "helper/ShownDate.h"
#include "helper/component/DateChooser.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/PopUpCloseEvent.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

DayStepper::DayStepper(QWidget* parent)
    : QWidget(parent)
    , m_day(ScreenClock::now())
    , m_btnPrevious(new QPushButton(QStringLiteral("<"), this))
    , m_lblDate(new QPushButton(this))
    , m_btnNext(new QPushButton(QStringLiteral(">"), this))
    , m_btnCalendar(new QPushButton(tr("Day"), this)) {
    setObjectName(QStringLiteral("dayStepper"));
    m_btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnCalendar->setObjectName(QStringLiteral("btnCalendar"));
    m_lblDate->setFlat(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(m_btnPrevious);
    row->addWidget(m_lblDate, 1);
    row->addWidget(m_btnNext);
    row->addWidget(m_btnCalendar);
    connect(m_btnPrevious, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_lblDate, &QPushButton::clicked, this, [this] { choose(ScreenClock::now()); });
    connect(m_btnCalendar, &QPushButton::clicked, this, [this] { choose(m_day); });
    // Fills the date button, which was created without a text.
    setDay(m_day);
}

void DayStepper::setDay(const QDateTime& day) {
    m_day = day;
    m_lblDate->setText(labelText(day));
}

QString DayStepper::labelText(const QDateTime& day) {
    return ShownDate::weekdayAndDay(day.date());
}

void DayStepper::step(int days) {
    // addDays counts calendar days rather than hours, so a step on from 31 January gives 1
    // February with the time of day kept.
    setDay(m_day.addDays(days));
    emit dayChosen(m_day);
}

void DayStepper::choose(const QDateTime& openOn) {
    // The bar may be destroyed before the chooser closes; the handler then finds a null pointer
    // and drops the pick.
    QPointer<DayStepper> self(this);
    DateChooser::show(openOn, DateChooser::DATE, [self](toolkit::PopUpCloseEvent& event) {
        if (!self || !event.data.isValid())
            return;
        // The picked calendar day, at the shown time of day.
        QDateTime picked = event.data.toDateTime();
        // With 14:20 as the shown time, picking 5 March gives 5 March 14:20, whatever time the
        // chooser hands back.
        picked.setTime(self->m_day.time());
        self->setDay(picked);
        emit self->dayChosen(picked);
    });
}
