#pragma once

#include "view/halverns/CleanUpReviewList.h"

// "Address Line 2": clients whose address has a second line.
class AddressLineView : public CleanUpReviewList {
    Q_OBJECT

public:
    explicit AddressLineView(QWidget* parent = nullptr);
};
