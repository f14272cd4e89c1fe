#pragma once

#include <QMetaType>
#include <QtNumeric>

// One client or patient link of a bookmark.
struct AssocBookmarkVO {
    Q_GADGET
    Q_PROPERTY(double ClientId MEMBER ClientId)
    Q_PROPERTY(double PetId MEMBER PetId)
    Q_PROPERTY(double HospitalId MEMBER HospitalId)
public:
    double ClientId = qQNaN();
    double PetId = qQNaN();
    double HospitalId = qQNaN();
};

Q_DECLARE_METATYPE(AssocBookmarkVO)
