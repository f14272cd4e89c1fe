#pragma once

#include "helper/viewerbase/ViewBase.h"

// A top-level screen of the menu whose own content is not in this version yet: it keeps its
// place in the tabs and the More list and says so plainly.
class TopLevelPlaceholder : public ViewBase {
    Q_OBJECT
public:
    explicit TopLevelPlaceholder(const QString& title, QWidget* parent = nullptr);

protected:
    void activate() override { generateMoreMenu(); }
};
