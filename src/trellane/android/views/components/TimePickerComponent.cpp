/*
 * Keeps a QDateTime copy beside the hour, minute, second and AM/PM parts cut from it. A button
 * changes the parts, updateTime builds a new time from them through timeAt, and setCurrentTime
 * stores it, cuts the parts afresh and redraws the labels. The parts therefore run ahead of
 * m_currentTime only between a press and updateTime. The edited time goes out in an event on Set.
 */
#include "trellane/android/views/components/TimePickerComponent.h"

#include "toolkit/Density.h"
#include "trellane/android/views/components/TimePickerEvent.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

// m_btPM can take its text from m_timeMode because the header declares m_timeMode first. Until a
// time is given, hour 0 makes the editor read 12:00 AM.
TimePickerComponent::TimePickerComponent(QWidget* parent)
    : QWidget(parent)
    , m_lblHour(new QLabel(this))
    , m_lblMinute(new QLabel(this))
    , m_btPM(new QPushButton(m_timeMode, this)) {
    m_lblHour->setObjectName(QStringLiteral("lblHour"));
    m_lblMinute->setObjectName(QStringLiteral("lblMinute"));
    m_btPM->setObjectName(QStringLiteral("btPM"));
    auto* grid = new QGridLayout(this);
    auto button = [this](const char* name, const QString& label, auto handler) {
        auto* b = new QPushButton(label, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    grid->addWidget(button("btHourUp", QStringLiteral("+"), [this] { incrementTime("hour"); }), 0,
                    0);
    grid->addWidget(button("btMinuteUp", QStringLiteral("+"), [this] { incrementTime("minute"); }),
                    0, 1);
    grid->addWidget(m_lblHour, 1, 0, Qt::AlignCenter);
    grid->addWidget(m_lblMinute, 1, 1, Qt::AlignCenter);
    grid->addWidget(m_btPM, 1, 2);
    grid->addWidget(button("btHourDown", QStringLiteral("-"), [this] { decrementTime("hour"); }), 2,
                    0);
    grid->addWidget(
        button("btMinuteDown", QStringLiteral("-"), [this] { decrementTime("minute"); }), 2, 1);
    grid->addWidget(button("btCancel", tr("Cancel"), [this] { cancelTime(); }), 3, 0);
    grid->addWidget(button("btSet", tr("Set"), [this] { setTime(); }), 3, 1);
    connect(m_btPM, &QPushButton::clicked, this, &TimePickerComponent::changeMode);
    showTime();
}

void TimePickerComponent::setCurrentTime(const QDateTime& time) {
    m_currentTime = time;
    // The parts are cut before the signal goes out, so a slot that reads hour() or timeMode() sees
    // the new time.
    updateTimeParts();
    emit currentTimeChanged();
}

void TimePickerComponent::setFullDayMode(bool fullDay) {
    if (fullDay == m_fullDayMode)
        return;
    m_fullDayMode = fullDay;
    showTime();
}

QString TimePickerComponent::timeText() const {
    return QLocale(QLocale::English)
        .toString(m_currentTime.time(),
                  m_fullDayMode ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm AP"));
}

int TimePickerComponent::displayFontSize() {
    return toolkit::Density::pick(30, 40, 60);
}

QString TimePickerComponent::hourText() const {
    // In 12-hour form 0 and 12 both read 12, and 13 reads 01; m_hour itself keeps its 24-hour
    // value.
    const int shown = m_fullDayMode ? m_hour : (m_hour % 12 == 0 ? 12 : m_hour % 12);
    return QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0'));
}

void TimePickerComponent::incrementTime(const QString& part) {
    step(part, 1);
}

void TimePickerComponent::decrementTime(const QString& part) {
    step(part, -1);
}

void TimePickerComponent::step(const QString& part, int by) {
    // A time of day the clocks skip (the spring change) does not exist: the step goes on past
    // it in its own direction, at most a day's worth of steps.
    for (int guard = 0; guard < 24 * 60; ++guard) {
        if (part == QLatin1String("minute")) {
            m_minute += by;
            if (m_minute > 59) {
                m_minute = 0;
                m_hour += 1;
            } else if (m_minute < 0) {
                m_minute = 59;
                m_hour -= 1;
            }
        } else {
            m_hour += by;
        }
        // 24 wraps to 0 and -1 to 23, so a minute up from 23:59 gives 00:00 on the same date.
        m_hour = (m_hour + 24) % 24;
        // Without a valid copy there is no date to test against, so one step is enough. Otherwise,
        // where 02:00 to 02:59 is skipped, a minute up from 01:59 runs on to 03:00.
        if (!m_currentTime.isValid() || timeAt(m_hour, m_minute).isValid())
            break;
    }
    updateTime();
}

void TimePickerComponent::changeMode() {
    m_hour += m_timeMode == QLatin1String("AM") ? 12 : -12;
    // When the shifted hour is a skipped one, step moves on an hour and calls updateTime itself,
    // hence the return: 14:30 turned to 02:30 ends at 03:30.
    if (m_currentTime.isValid() && !timeAt(m_hour, m_minute).isValid()) {
        step(QStringLiteral("hour"), 1);
        return;
    }
    updateTime();
}

QDateTime TimePickerComponent::timeAt(int hour, int minute) const {
    // Built on the copy's own date as wall-clock fields.
    QDateTime time = m_currentTime;
    // Seconds and milliseconds are carried over, so editing the hour or minute leaves them as
    // given.
    time.setTime(QTime(hour, minute, m_second, m_currentTime.time().msec()));
    return time;
}

void TimePickerComponent::updateTime() {
    setCurrentTime(timeAt(m_hour, m_minute));
}

void TimePickerComponent::updateTimeParts() {
    const QTime time = m_currentTime.time();
    m_hour = time.hour();
    m_minute = time.minute();
    m_second = time.second();
    m_timeMode = m_hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    showTime();
}

void TimePickerComponent::showTime() {
    m_lblHour->setText(hourText());
    m_lblMinute->setText(QStringLiteral("%1").arg(m_minute, 2, 10, QLatin1Char('0')));
    m_btPM->setText(m_timeMode);
}

void TimePickerComponent::setTime() {
    // The event lives on the stack and goes out by reference, so a slot has to copy what it needs
    // during the emit.
    TimePickerEvent event(TimePickerEvent::TIME_PICKER_SET);
    event.time = m_currentTime;
    emit timePickerSet(event);
}

void TimePickerComponent::cancelTime() {
    TimePickerEvent event(TimePickerEvent::TIME_PICKER_CANCEL);
    emit timePickerCancel(event);
}
