#pragma once

#include "view/apptools/AppToolsCategoryView.h"

// "Follow Up": the visible categories of the desktop settings' `followupAppointmentTools`.
class FollowUpView : public AppToolsCategoryView {
    Q_OBJECT

public:
    explicit FollowUpView(QWidget* parent = nullptr);

protected:
    QVariantList descriptors() const override;
};
