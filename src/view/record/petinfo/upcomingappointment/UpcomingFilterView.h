#pragma once

#include "helper/viewerbase/FilterScreen.h"

// "Appointment Filter": which doctors or rooms the upcoming list shows. Opened with
// {filterType: "doctor" or "room", doctors, rooms}; confirming hands back the edited copy of
// the kind shown, any other way out the lists as they came; the kind shown last goes back
// either way.
class UpcomingFilterView : public FilterScreen {
    Q_OBJECT

public:
    explicit UpcomingFilterView(QWidget* parent = nullptr);
};
