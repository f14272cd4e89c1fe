#pragma once

#include "view/dashboard/WidgetListScreen.h"

// The patients the member watches, ten a page, with their owners and phones; pull to
// refresh starts again from page 1. Kept as it was while a record opened from it is shown.
class WatchlistView : public WidgetListScreen {
    Q_OBJECT

public:
    explicit WatchlistView(QWidget* parent = nullptr);
};
