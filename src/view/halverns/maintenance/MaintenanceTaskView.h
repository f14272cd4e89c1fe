#pragma once

#include "view/halverns/SiteSubMenu.h"

// "Maintenance Tasks": unassociated lab results and the two clean-up menus; its badges follow the
// counter record and the lab count while it is shown.
class MaintenanceTaskView : public SiteSubMenu {
    Q_OBJECT

public:
    explicit MaintenanceTaskView(QWidget* parent = nullptr);
};
