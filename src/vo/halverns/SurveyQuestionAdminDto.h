/*
 * Describes one survey question and carries its answers inside it, so a question can be passed on
 * as a single value.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtNumeric>

// One survey question.
struct SurveyQuestionAdminDto {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int MatrixId MEMBER MatrixId)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QString Type MEMBER Type)
    Q_PROPERTY(int Ordinal MEMBER Ordinal)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(QString AlternateText MEMBER AlternateText)
    Q_PROPERTY(bool IsSelected MEMBER IsSelected)
    Q_PROPERTY(double Index MEMBER Index)
    Q_PROPERTY(double SurveyCount MEMBER SurveyCount)
    Q_PROPERTY(QVariant Answers MEMBER Answers)
public:
    int Id = 0;
    int MatrixId = 0;
    QString Title;
    QString Type;
    int Ordinal = 0;
    QString Description;
    QString AlternateText;
    bool IsSelected = false;
    // Starts as NaN like SurveyCount, whereas Ordinal starts at 0 and so cannot show that it was
    // never set.
    double Index = qQNaN();
    double SurveyCount = qQNaN();
    // The compiler does not check what is stored here. Invalid means no answers were assigned,
    // which differs from an empty list.
    QVariant Answers;
};

Q_DECLARE_METATYPE(SurveyQuestionAdminDto)
