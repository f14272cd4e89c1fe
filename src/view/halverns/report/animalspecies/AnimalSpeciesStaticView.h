#pragma once

#include "view/halverns/report/PatientStatisticView.h"

// "Animal Species Statistics": patients by species, the breeds of one species, then the
// patients of both.
class AnimalSpeciesStaticView : public PatientStatisticView {
    Q_OBJECT

public:
    explicit AnimalSpeciesStaticView(QWidget* parent = nullptr);
};
