/*
 * Sets up a filter screen titled "Appointment Filter" with two kinds to choose from, doctors and
 * rooms.
 */
#include "view/record/petinfo/upcomingappointment/UpcomingFilterView.h"

UpcomingFilterView::UpcomingFilterView(QWidget* parent)
    : FilterScreen(parent) {
    setTitle(tr("Appointment Filter"));
    addKind(QStringLiteral("doctors"), QStringLiteral("doctor"), tr("Doctors"));
    addKind(QStringLiteral("rooms"), QStringLiteral("room"), tr("Rooms"));
}
