#pragma once

#include "view/halverns/SiteSubMenu.h"

// "Postcard Management": postcard data, changed addresses and recipients; its badges follow the
// counter record while it is shown.
class PostcardManagementView : public SiteSubMenu {
    Q_OBJECT

public:
    explicit PostcardManagementView(QWidget* parent = nullptr);
};
