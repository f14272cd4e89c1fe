#pragma once

#include "helper/component/GenericItemRenderer.h"

// The row host of the follow-up lists.
class FollowUpRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit FollowUpRenderer(QWidget* parent = nullptr);
};
