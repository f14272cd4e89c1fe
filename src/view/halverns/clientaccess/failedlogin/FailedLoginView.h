#pragma once

#include "view/halverns/clientaccess/LoginReportView.h"

// "Failed Logins": failed login attempts, ticked and marked reviewed or not reviewed.
class FailedLoginView : public LoginReportView {
    Q_OBJECT

public:
    explicit FailedLoginView(QWidget* parent = nullptr)
        : LoginReportView(FAILED, parent) {}
};
