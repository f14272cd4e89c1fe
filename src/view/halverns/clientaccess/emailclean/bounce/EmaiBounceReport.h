#pragma once

#include "view/halverns/CleanUpReviewList.h"

// "Email Bounce Report": e-mail addresses that bounced; this list only marks reviewed.
class EmaiBounceReport : public CleanUpReviewList {
    Q_OBJECT

public:
    explicit EmaiBounceReport(QWidget* parent = nullptr);
};
