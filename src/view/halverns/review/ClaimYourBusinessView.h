#pragma once

#include "view/halverns/review/ReviewSourceList.h"

// "Claim Your Business": the hospital's review sites by their logos, in the order the server
// lists them, each with a link to the site and one to the help page on claiming the listing.
class ClaimYourBusinessView : public ReviewSourceList {
    Q_OBJECT

public:
    explicit ClaimYourBusinessView(QWidget* parent = nullptr);
};
