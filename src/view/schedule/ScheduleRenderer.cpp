/*
 * Gives each list row a ScheduleRendererComponent, handed over in the constructor.
 */
#include "view/schedule/ScheduleRenderer.h"

#include "view/schedule/ScheduleRendererComponent.h"

ScheduleRenderer::ScheduleRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new ScheduleRendererComponent, 40);
}
