/*
 * Puts the bounced-e-mail appointment row into a generic list row: the constructor makes the
 * renderer without a parent and hands it to setComponent.
 */
#pragma once

#include "view/components/GenericItemRenderer.h"
#include "view/halverns/dailyoverview/apptbounceemail/ApptWithBouncedEmailRenderer.h"

// The list row host of ApptWithBouncedEmailRenderer.
class ApptWithBouncedEmail : public GenericItemRenderer {
public:
    explicit ApptWithBouncedEmail(QWidget* parent = nullptr)
        : GenericItemRenderer(parent) {
        setComponent(new ApptWithBouncedEmailRenderer);
    }
};
