#pragma once

#include <QMetaType>
#include <QString>

// One item of a login review marking.
struct LoginAccessedReviewedParamDto {
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(QString AccessedDate MEMBER AccessedDate)
public:
    int Id = 0;
    QString AccessedDate;
};

Q_DECLARE_METATYPE(LoginAccessedReviewedParamDto)
