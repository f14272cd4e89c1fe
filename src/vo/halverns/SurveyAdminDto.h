/*
 * Describes one survey with its publishing state, dates as text, and list data such as position
 * and count.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtNumeric>

// One survey.
struct SurveyAdminDto {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(bool IsPublished MEMBER IsPublished)
    Q_PROPERTY(bool IsDefault MEMBER IsDefault)
    Q_PROPERTY(bool IsSelected MEMBER IsSelected)
    Q_PROPERTY(QString CreatedOn MEMBER CreatedOn)
    Q_PROPERTY(QString PublishedOn MEMBER PublishedOn)
    Q_PROPERTY(double Index MEMBER Index)
    Q_PROPERTY(double SurveyCount MEMBER SurveyCount)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    int Id = 0;
    QString Title;
    QString Description;
    bool IsPublished = false;
    bool IsDefault = false;
    bool IsSelected = false;
    QString CreatedOn;
    QString PublishedOn;
    // NaN means not set, which leaves 0 free as a real value. NaN is unequal even to itself, so
    // test with qIsNaN(), not with ==.
    double Index = qQNaN();
    double SurveyCount = qQNaN();
    // A second flag beside IsSelected. Property names are case-sensitive and neither flag follows
    // the other.
    bool selected = false;
};

Q_DECLARE_METATYPE(SurveyAdminDto)
