#pragma once

#include "view/halverns/CleanUpReviewList.h"

// "Incorrect Email Format": clients whose e-mail address is not well formed.
class IncorrectEmailView : public CleanUpReviewList {
    Q_OBJECT

public:
    explicit IncorrectEmailView(QWidget* parent = nullptr);
};
