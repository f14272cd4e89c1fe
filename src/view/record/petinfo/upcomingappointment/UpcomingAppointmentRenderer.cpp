/*
 * Hosts an UpcomingAppointmentRendererComponent as the content of a list row.
 */
#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentRenderer.h"

#include "view/record/petinfo/upcomingappointment/UpcomingAppointmentRendererComponent.h"

UpcomingAppointmentRenderer::UpcomingAppointmentRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new UpcomingAppointmentRendererComponent);
}
