/*
 * Reuses LoginDetail for a successful login; the title is what this class adds.
 */
#pragma once

#include "view/halverns/clientaccess/LoginDetail.h"

class SuccessfulLoginDetail : public LoginDetail {
    Q_OBJECT

public:
    explicit SuccessfulLoginDetail(QWidget* parent = nullptr)
        : LoginDetail(QStringLiteral("Successful Login Detail"), parent) {}
};
