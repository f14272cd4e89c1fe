#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the upcoming list.
class UpcomingAppointmentRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit UpcomingAppointmentRenderer(QWidget* parent = nullptr);
};
