#pragma once

#include "view/TopLevelPlaceholder.h"

class CalculatorView : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit CalculatorView(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Calculators"), parent) {}
};
