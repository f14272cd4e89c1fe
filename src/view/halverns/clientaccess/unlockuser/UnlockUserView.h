#pragma once

#include "view/halverns/SiteListFrame.h"

// "Unlock User": the clients whose web-site accounts are locked, 20 a page, searched by text.
// A tap on a row opens its unlock detail. The list is built anew each time it shows, so on
// return it holds the accounts still locked.
class UnlockUserView : public SiteListFrame {
    Q_OBJECT

public:
    explicit UnlockUserView(QWidget* parent = nullptr);
};
