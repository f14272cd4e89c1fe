#pragma once

#include "view/apptools/AppToolsCategoryView.h"

// "Confirmation": the visible categories of the desktop settings' `confirmationAppointmentTools`.
class ConfirmationsView : public AppToolsCategoryView {
    Q_OBJECT

public:
    explicit ConfirmationsView(QWidget* parent = nullptr);

protected:
    QVariantList descriptors() const override;
};
