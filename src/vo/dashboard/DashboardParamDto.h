/*
 * Holds the filter of one dashboard request as a plain value, with its fields exposed by name
 * through the meta-object so that generic code can read and write them.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// One query of the report service's dashboard data.
struct DashboardParamDto {
    Q_GADGET
    Q_PROPERTY(QString TabName MEMBER TabName)
    Q_PROPERTY(int HospitalId MEMBER HospitalId)
    Q_PROPERTY(QString StartDate MEMBER StartDate)
    Q_PROPERTY(QString EndDate MEMBER EndDate)
    Q_PROPERTY(int UserId MEMBER UserId)
    Q_PROPERTY(QString Username MEMBER Username)
    Q_PROPERTY(int Duration MEMBER Duration)
    Q_PROPERTY(bool OnCritical MEMBER OnCritical)
    Q_PROPERTY(bool OnReviewed MEMBER OnReviewed)
    Q_PROPERTY(bool OnArchived MEMBER OnArchived)
    Q_PROPERTY(bool AllStatus MEMBER AllStatus)
    Q_PROPERTY(bool IncludeDataObject MEMBER IncludeDataObject)
    Q_PROPERTY(QVariant Pagination MEMBER Pagination)
public:
    QString TabName;
    int HospitalId = 0;
    // Built with size 0, both dates start empty but not null, unlike TabName and Username, which
    // start as null strings.
    QString StartDate = QString(0, QChar());
    QString EndDate = QString(0, QChar());
    int UserId = 0;
    QString Username;
    int Duration = 0;
    bool OnCritical = false;
    bool OnReviewed = false;
    bool OnArchived = false;
    // The one flag that starts true: an untouched query asks for all statuses while the three On
    // flags are off.
    bool AllStatus = true;
    bool IncludeDataObject = false;
    // A QVariant, so it can stay invalid when no page is set.
    QVariant Pagination;
};

Q_DECLARE_METATYPE(DashboardParamDto)
