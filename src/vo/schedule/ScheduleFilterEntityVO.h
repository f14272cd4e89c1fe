/*
 * Holds one filter entry as a value type with its members open by name. A fresh entry is visible
 * and selected; its index is NaN, which equals no number, itself included, so test it with qIsNaN.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtNumeric>

// One doctor, room or boarding-facility entry of a filter list; local only.
struct ScheduleFilterEntityVO {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(quint32 color MEMBER color)
    Q_PROPERTY(double index MEMBER index)
    Q_PROPERTY(bool visible MEMBER visible)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(int idDoctor MEMBER idDoctor)
    Q_PROPERTY(QString roomCode MEMBER roomCode)
public:
    QString name;
    quint32 color = 0;
    double index = qQNaN();
    bool visible = true;
    bool selected = true;
    int idDoctor = 0;
    QString roomCode;
};

Q_DECLARE_METATYPE(ScheduleFilterEntityVO)
