#pragma once

#include "view/halverns/SiteRecordDetail.h"

// "Client Access Detail": one client's web-site account, and the button that has the server
// send the client its access information. The access key is never shown.
class ClientAccessDetail : public SiteRecordDetail {
    Q_OBJECT

public:
    explicit ClientAccessDetail(QWidget* parent = nullptr);
};
