#pragma once

#include "view/halverns/clientaccess/LoginReportView.h"

// "Success Logins": successful logins, narrowed by a search text.
class SuccessLoginView : public LoginReportView {
    Q_OBJECT

public:
    explicit SuccessLoginView(QWidget* parent = nullptr)
        : LoginReportView(SUCCESS, parent) {}
};
