/*
 * Gives the shared LoginDetail screen the title for a failed login attempt.
 */
#pragma once

#include "view/halverns/clientaccess/LoginDetail.h"

class FailedLoginDetail : public LoginDetail {
    Q_OBJECT

public:
    explicit FailedLoginDetail(QWidget* parent = nullptr)
        : LoginDetail(QStringLiteral("Failed Login Detail"), parent) {}
};
