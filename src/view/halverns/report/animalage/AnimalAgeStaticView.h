#pragma once

#include "view/halverns/report/PatientStatisticView.h"

// "Animal Age Statistics": patients by age group, the species of one age group, then the
// patients of both.
class AnimalAgeStaticView : public PatientStatisticView {
    Q_OBJECT

public:
    explicit AnimalAgeStaticView(QWidget* parent = nullptr);
};
