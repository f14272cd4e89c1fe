/*
 * Turns a date into wheel positions and back. showDate writes m_date to the wheels that the mode
 * created; userTurned reads those wheels, rebuilds m_date, shows it again and raises change.
 * Wheels that a mode lacks stay null, and the checks on m_month and m_hour each stand for a whole
 * group.
 */
#include "helper/component/DateSpinner.h"
#include "helper/viewerbase/ScreenClock.h"

#include "helper/component/SpinnerWheel.h"

#include <QHBoxLayout>
#include <QLocale>

// An unknown mode falls back to the date wheels.
DateSpinner::DateSpinner(const QString& displayMode, QWidget* parent)
    : QWidget(parent)
    , m_displayMode(displayMode == TIME || displayMode == DATE_AND_TIME ? displayMode : DATE)
    , m_date(ScreenClock::now()) {
    setObjectName(QStringLiteral("dateSpinner"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    if (m_displayMode != TIME) {
        m_month = addWheel(QStringLiteral("monthWheel"), true);
        m_month->setCount(12);
        m_month->setTextFunction(
            [](int index) { return QLocale::c().monthName(index + 1, QLocale::ShortFormat); });
        m_day = addWheel(QStringLiteral("dayWheel"), true);
        m_day->setTextFunction([](int index) { return QString::number(index + 1); });
        m_year = addWheel(QStringLiteral("yearWheel"), false);
        // The year is worked out from m_minYear each time the wheel asks for a text: with 1900 as
        // the start, index 124 reads 2024.
        m_year->setTextFunction([this](int index) { return QString::number(m_minYear + index); });
    }
    if (m_displayMode != DATE) {
        m_hour = addWheel(QStringLiteral("hourWheel"), true);
        m_hour->setCount(24);
        m_hour->setTextFunction(
            [](int index) { return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')); });
        m_minute = addWheel(QStringLiteral("minuteWheel"), true);
        m_minute->setCount(60);
        m_minute->setTextFunction(
            [](int index) { return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')); });
    }
    showDate();
}

SpinnerWheel* DateSpinner::addWheel(const QString& objectName, bool wraps) {
    auto* wheel = new SpinnerWheel(this);
    wheel->setObjectName(objectName);
    wheel->setWraps(wraps);
    layout()->addWidget(wheel);
    connect(wheel, &SpinnerWheel::turned, this, &DateSpinner::userTurned);
    return wheel;
}

void DateSpinner::setSelectedDate(const QDateTime& date) {
    m_date = date.isValid() ? date.toLocalTime() : ScreenClock::now();
    showDate();
}

void DateSpinner::showDate() {
    const QDate day = m_date.date();
    // The year wheel reaches any year it is given.
    m_minYear = qMin(1900, day.year());
    m_maxYear = qMax(2100, day.year());
    if (m_month) {
        m_month->setCurrentIndex(day.month() - 1);
        // The count goes before the index, so that the new day lies within the wheel's range:
        // moving from a month of 28 days to a 31st needs 31 entries before index 30 is set.
        m_day->setCount(day.daysInMonth());
        m_day->setCurrentIndex(day.day() - 1);
        // Both ends count: 1900 to 2100 makes 201 entries, and a date in 1890 widens that to 211.
        m_year->setCount(m_maxYear - m_minYear + 1);
        m_year->setCurrentIndex(day.year() - m_minYear);
        // The texts depend on m_minYear, which can move while the index stays: 1890 and 1880 both
        // sit at index 0.
        m_year->update();
    }
    if (m_hour) {
        m_hour->setCurrentIndex(m_date.time().hour());
        m_minute->setCurrentIndex(m_date.time().minute());
    }
}

void DateSpinner::userTurned() {
    QDate day = m_date.date();
    QTime time = m_date.time();
    if (m_month) {
        const int year = m_minYear + m_year->currentIndex();
        const int month = m_month->currentIndex() + 1;
        // The day wheel may still stand on a day the new month lacks. With index 30 and April, the
        // smaller of 31 and 30 gives the 30th; unclamped, the QDate would be invalid.
        const int lastDay = QDate(year, month, 1).daysInMonth();
        day = QDate(year, month, qMin(m_day->currentIndex() + 1, lastDay));
    }
    if (m_hour)
        time = QTime(m_hour->currentIndex(), m_minute->currentIndex(), time.second(), time.msec());
    m_date = QDateTime(day, time);
    // Shows the result again so that the day wheel takes the new month's length and the clamped
    // day.
    showDate();
    emit change();
}
