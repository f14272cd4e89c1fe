#pragma once

#include "view/halverns/SiteRecordDetail.h"

// "Unlock User Detail": one locked account and the button that unlocks it.
class UnlockUserDetail : public SiteRecordDetail {
    Q_OBJECT

public:
    explicit UnlockUserDetail(QWidget* parent = nullptr);
};
