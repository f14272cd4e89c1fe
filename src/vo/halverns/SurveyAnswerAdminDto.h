/*
 * Describes one answer with its place in the question and its count, as a copyable value.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QtNumeric>

// One answer of a survey question.
struct SurveyAnswerAdminDto {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int BranchId MEMBER BranchId)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(int Ordinal MEMBER Ordinal)
    Q_PROPERTY(bool IsSelected MEMBER IsSelected)
    Q_PROPERTY(double Index MEMBER Index)
    Q_PROPERTY(double SurveyCount MEMBER SurveyCount)
public:
    int Id = 0;
    int BranchId = 0;
    QString Title;
    int Ordinal = 0;
    bool IsSelected = false;
    double Index = qQNaN();
    // NaN until set, and it spreads through sums: NaN + 5 is NaN, so leave out unset counts before
    // adding.
    double SurveyCount = qQNaN();
};

Q_DECLARE_METATYPE(SurveyAnswerAdminDto)
