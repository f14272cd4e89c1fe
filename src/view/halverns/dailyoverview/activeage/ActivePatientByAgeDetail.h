#pragma once

#include "view/halverns/SiteListFrame.h"

// "Detail View": the first 15 active patients of one species within one age group. It asks
// one page and no more, and a row opens nothing.
class ActivePatientByAgeDetail : public SiteListFrame {
    Q_OBJECT

public:
    explicit ActivePatientByAgeDetail(QWidget* parent = nullptr);
};
