#pragma once

#include "view/halverns/SiteSubMenu.h"

// "Email Clean-Up": the bounced and the malformed e-mail addresses.
class EmailCleanUpMainView : public SiteSubMenu {
    Q_OBJECT

public:
    explicit EmailCleanUpMainView(QWidget* parent = nullptr);
};
