#pragma once

#include <QDateTime>
#include <QWidget>

class SpinnerWheel;

// A date spinner: month, day and year wheels ("date" mode), hour and minute wheels ("time"),
// or all five ("dateAndTime"). Turning a wheel changes only its own part of the date; the day
// is kept within the month (the 31st of January becomes the 28th or 29th when the month turns
// to February), and the parts no wheel shows keep their values.
class DateSpinner : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY change)

public:
    static inline const QString DATE = QStringLiteral("date");
    static inline const QString TIME = QStringLiteral("time");
    static inline const QString DATE_AND_TIME = QStringLiteral("dateAndTime");

    explicit DateSpinner(const QString& displayMode = DATE, QWidget* parent = nullptr);

    QString displayMode() const { return m_displayMode; }

    QDateTime selectedDate() const { return m_date; }
    // Shows a date; does not raise "change".
    void setSelectedDate(const QDateTime& date);

    int minYear() const { return m_minYear; }
    int maxYear() const { return m_maxYear; }

    SpinnerWheel* monthWheel() const { return m_month; }
    SpinnerWheel* dayWheel() const { return m_day; }
    SpinnerWheel* yearWheel() const { return m_year; }
    SpinnerWheel* hourWheel() const { return m_hour; }
    SpinnerWheel* minuteWheel() const { return m_minute; }

signals:
    // The user turned a wheel; the new date is selectedDate().
    void change();

private:
    SpinnerWheel* addWheel(const QString& objectName, bool wraps);
    void showDate();
    void userTurned();

    QString m_displayMode;
    QDateTime m_date;
    int m_minYear = 1900;
    int m_maxYear = 2100;
    SpinnerWheel* m_month = nullptr;
    SpinnerWheel* m_day = nullptr;
    SpinnerWheel* m_year = nullptr;
    SpinnerWheel* m_hour = nullptr;
    SpinnerWheel* m_minute = nullptr;
};
