#pragma once

#include "view/apptools/AppToolsCategoryView.h"

// "Tasks": the visible categories of the desktop settings' `taskAppointmentTools`.
class TasksView : public AppToolsCategoryView {
    Q_OBJECT

public:
    explicit TasksView(QWidget* parent = nullptr);

protected:
    QVariantList descriptors() const override;
};
