/*
 * Fills the generic row host with a FolloUpDashboardRendererComponent that draws the follow-up.
 */
#include "view/dashboard/followup/FollowUpRenderer.h"

#include "view/dashboard/followup/FolloUpDashboardRendererComponent.h"

FollowUpRenderer::FollowUpRenderer(QWidget* parent)
    : GenericItemRenderer(parent) {
    setComponent(new FolloUpDashboardRendererComponent);
}
