#pragma once

#include "view/TopLevelPlaceholder.h"

class Notes : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit Notes(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Notes"), parent) {}
};
