#pragma once

#include "view/halverns/CleanUpReviewList.h"

// "Active Patient w/ Deceased Date": active patients that carry a deceased date. The list is built
// anew each time it shows, so it comes back from the client record at page 1 with show-all off.
class ActivePatientView : public CleanUpReviewList {
    Q_OBJECT

public:
    explicit ActivePatientView(QWidget* parent = nullptr);
};
