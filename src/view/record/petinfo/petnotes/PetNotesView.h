#pragma once

#include "view/record/petinfo/PatientSectionList.h"

// "Notes": the hospital notes associated with the patient, ten a page in the server's order;
// a row opens the note's detail, its names their records. Built anew whenever it is shown
// again.
class PetNotesView : public PatientSectionList {
    Q_OBJECT

public:
    explicit PetNotesView(QWidget* parent = nullptr);
};
