#pragma once

#include "view/TopLevelPlaceholder.h"

class SearchFormView : public TopLevelPlaceholder {
    Q_OBJECT
public:
    explicit SearchFormView(QWidget* parent = nullptr)
        : TopLevelPlaceholder(QStringLiteral("Search"), parent) {}
};
