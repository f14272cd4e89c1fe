/*
 * Carries the fields of one appointment as a Qt value type. The gadget properties open each member
 * by name to the meta-object system, and the metatype declaration lets the whole record travel in
 * a QVariant.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtNumeric>

// A personal event to add or change.
struct AddNewEventVO {
    Q_GADGET
    Q_PROPERTY(double appointmentId MEMBER appointmentId)
    Q_PROPERTY(QString appointmentDate MEMBER appointmentDate)
    Q_PROPERTY(QString appointmentEndDate MEMBER appointmentEndDate)
    Q_PROPERTY(QString appointmentNote MEMBER appointmentNote)
    Q_PROPERTY(QString appointmentType MEMBER appointmentType)
    Q_PROPERTY(QString description MEMBER description)
public:
    double appointmentId = 0;
    QString appointmentDate;
    QString appointmentEndDate;
    QString appointmentNote;
    QString appointmentType;
    QString description;
};

Q_DECLARE_METATYPE(AddNewEventVO)
