#pragma once

#include "view/halverns/SiteRecordDetail.h"

// The detail of one login: the login record and the button that sends the client its
// web-site access information again.
class LoginDetail : public SiteRecordDetail {
    Q_OBJECT

protected:
    explicit LoginDetail(const QString& title, QWidget* parent = nullptr);
};
