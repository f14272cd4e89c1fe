#pragma once

#include "view/record/petinfo/PatientReviewList.h"

// "Visit & SOAP": the patient's visits with their SOAP entries, ten a page, with review
// marking; a tap on a visit opens its detail.
class SoapView : public PatientReviewList {
    Q_OBJECT

public:
    explicit SoapView(QWidget* parent = nullptr);

    // Gives each visit `TempDate` and makes its four entry lists lists (an absent one empty);
    // a visit converted before passes unchanged.
    static QVariant medicalConverter(const QVariant& result);
};
