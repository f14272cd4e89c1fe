#pragma once

#include <QDate>
#include <QObject>
#include <QString>

// Its texts name the sources of schedule rows (the row field "Source"); it holds the day the
// member chose in the schedule, so that a schedule made anew (after a hospital switch) opens
// at that day.
class ScheduleModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString STATE_PATIENT READ STATE_PATIENT CONSTANT)
    Q_PROPERTY(QString STATE_MYCALENDAR READ STATE_MYCALENDAR CONSTANT)
    Q_PROPERTY(QString STATE_GOOGLE_CALENDAR READ STATE_GOOGLE_CALENDAR CONSTANT)
    Q_PROPERTY(QString STATE_BOARDING READ STATE_BOARDING CONSTANT)
    Q_PROPERTY(QString STATE_CE READ STATE_CE CONSTANT)
    Q_PROPERTY(QString STATE_MYTASK READ STATE_MYTASK CONSTANT)
    Q_PROPERTY(QDate chosenDay READ chosenDay WRITE setchosenDay NOTIFY chosenDayChanged)
public:
    explicit ScheduleModel(QObject* parent = nullptr)
        : QObject(parent) {}

    static QString STATE_PATIENT() { return QStringLiteral("patient"); }
    static QString STATE_MYCALENDAR() { return QStringLiteral("mycalendar"); }
    static QString STATE_GOOGLE_CALENDAR() { return QStringLiteral("googlecalendar"); }
    static QString STATE_BOARDING() { return QStringLiteral("boarding"); }
    static QString STATE_CE() { return QStringLiteral("ce"); }
    static QString STATE_MYTASK() { return QStringLiteral("mytask"); }

    // Invalid until the member chose a day: the schedule opens at today.
    QDate chosenDay() const { return m_chosenDay; }
    void setchosenDay(const QDate& day) {
        if (day == m_chosenDay)
            return;
        m_chosenDay = day;
        emit chosenDayChanged();
    }

signals:
    void chosenDayChanged();

private:
    QDate m_chosenDay;
};
