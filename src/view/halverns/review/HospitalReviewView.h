#pragma once

#include "view/halverns/review/ReviewMenu.h"

// "Reputation Management": the entry of the reputation screens, each entry shown with its key.
class HospitalReviewView : public ReviewMenu {
    Q_OBJECT

public:
    explicit HospitalReviewView(QWidget* parent = nullptr);
};
