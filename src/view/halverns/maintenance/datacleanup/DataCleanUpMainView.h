#pragma once

#include "view/halverns/SiteSubMenu.h"

// "Data Clean-Up": the clean-up lists of client and patient data and the age chart.
class DataCleanUpMainView : public SiteSubMenu {
    Q_OBJECT

public:
    explicit DataCleanUpMainView(QWidget* parent = nullptr);
};
