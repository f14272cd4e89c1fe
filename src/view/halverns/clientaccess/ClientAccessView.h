#pragma once

#include "view/halverns/SiteSubMenu.h"

// "Client Access": the clients' web-site accounts and their logins.
class ClientAccessView : public SiteSubMenu {
    Q_OBJECT

public:
    explicit ClientAccessView(QWidget* parent = nullptr);
};
