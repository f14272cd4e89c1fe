#pragma once

#include "view/TopLevelPlaceholder.h"

class Task : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit Task(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Task"), parent) {}
};
