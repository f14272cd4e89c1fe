#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;
class QPushButton;
class TimePickerEvent;

// The hour, minute and AM/PM editor with Set and Cancel. It works on its own copy of the
// time it is given: steps change the time of day only, never the calendar date; the hour wraps
// within the day and a minute step carries into the hour.
class TimePickerComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(
        QDateTime currentTime READ currentTime WRITE setCurrentTime NOTIFY currentTimeChanged)
    Q_PROPERTY(bool fullDayMode READ fullDayMode WRITE setFullDayMode)

public:
    explicit TimePickerComponent(QWidget* parent = nullptr);

    QDateTime currentTime() const { return m_currentTime; }
    void setCurrentTime(const QDateTime& time);
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    int second() const { return m_second; }
    QString timeMode() const { return m_timeMode; }
    bool fullDayMode() const { return m_fullDayMode; }
    void setFullDayMode(bool fullDay);
    // The whole time and the hour alone, as the display mode writes them.
    QString timeText() const;
    QString hourText() const;
    // The type size of the time display: 30, 40 or 60 by density (the skin draws the hour
    // and the minutes at it).
    static int displayFontSize();

    // "hour" or "minute".
    void incrementTime(const QString& part);
    void decrementTime(const QString& part);
    void changeMode();
    void setTime();
    void cancelTime();

signals:
    void currentTimeChanged();
    void timePickerSet(TimePickerEvent& event);
    void timePickerCancel(TimePickerEvent& event);

private:
    void step(const QString& part, int by);
    QDateTime timeAt(int hour, int minute) const;
    void updateTime();
    void updateTimeParts();
    void showTime();

    QDateTime m_currentTime;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
    QString m_timeMode = QStringLiteral("AM");
    bool m_fullDayMode = false;
    QLabel* m_lblHour;
    QLabel* m_lblMinute;
    QPushButton* m_btPM;
};
