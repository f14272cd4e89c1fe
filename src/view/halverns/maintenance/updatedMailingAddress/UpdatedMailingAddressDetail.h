#pragma once

#include "view/halverns/SiteRecordDetail.h"

// "Detail Updated Mailing Address": one row of the change-of-address report.
class UpdatedMailingAddressDetail : public SiteRecordDetail {
    Q_OBJECT

public:
    explicit UpdatedMailingAddressDetail(QWidget* parent = nullptr);
};
