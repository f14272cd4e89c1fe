#pragma once

#include "view/halverns/SiteListFrame.h"

// "Updated Mailing Address": the clients of the change-of-address report still to review, or
// all of them; marking reloads page 1 and asks the counters again, so the menu's badge follows.
class UpdatedMailingAddressView : public SiteListFrame {
    Q_OBJECT

public:
    explicit UpdatedMailingAddressView(QWidget* parent = nullptr);
};
