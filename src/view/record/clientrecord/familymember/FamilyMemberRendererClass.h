#pragma once

#include "helper/component/GenericItemRenderer.h"

// The family list's row host: one patient of the client.
class FamilyMemberRendererClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit FamilyMemberRendererClass(QWidget* parent = nullptr);
};
