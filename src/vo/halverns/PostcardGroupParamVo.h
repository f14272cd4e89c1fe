/*
 * Pairs a group's id and name with its hospital ids, kept in a QVariant whose content the compiler
 * cannot check.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtNumeric>

// A postcard hospital group.
struct PostcardGroupParamVo {
    Q_GADGET
    Q_PROPERTY(double GroupId MEMBER GroupId)
    Q_PROPERTY(QString GroupName MEMBER GroupName)
    Q_PROPERTY(QVariant HospitalIds MEMBER HospitalIds)
public:
    double GroupId = 0;
    QString GroupName;
    QVariant HospitalIds;
};

Q_DECLARE_METATYPE(PostcardGroupParamVo)
