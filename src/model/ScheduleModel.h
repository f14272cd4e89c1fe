#pragma once

#include <QObject>
#include <QString>

// Holds no data: its texts name the sources of schedule rows (the row field "Source").
class ScheduleModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString STATE_PATIENT READ STATE_PATIENT CONSTANT)
    Q_PROPERTY(QString STATE_MYCALENDAR READ STATE_MYCALENDAR CONSTANT)
    Q_PROPERTY(QString STATE_GOOGLE_CALENDAR READ STATE_GOOGLE_CALENDAR CONSTANT)
    Q_PROPERTY(QString STATE_BOARDING READ STATE_BOARDING CONSTANT)
    Q_PROPERTY(QString STATE_CE READ STATE_CE CONSTANT)
    Q_PROPERTY(QString STATE_MYTASK READ STATE_MYTASK CONSTANT)
public:
    explicit ScheduleModel(QObject* parent = nullptr)
        : QObject(parent) {}

    static QString STATE_PATIENT() { return QStringLiteral("patient"); }
    static QString STATE_MYCALENDAR() { return QStringLiteral("mycalendar"); }
    static QString STATE_GOOGLE_CALENDAR() { return QStringLiteral("googlecalendar"); }
    static QString STATE_BOARDING() { return QStringLiteral("boarding"); }
    static QString STATE_CE() { return QStringLiteral("ce"); }
    static QString STATE_MYTASK() { return QStringLiteral("mytask"); }
};
