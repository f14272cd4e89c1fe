#pragma once

#include "view/TopLevelPlaceholder.h"

class VeDuzovView : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit VeDuzovView(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("VeDuzov"), parent) {}
};
