#pragma once

#include "view/TopLevelPlaceholder.h"

class HalvernsView : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit HalvernsView(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Halverns"), parent) {}
};
