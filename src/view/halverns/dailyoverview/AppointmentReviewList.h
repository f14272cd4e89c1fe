#pragma once

#include "view/halverns/dailyoverview/AppointmentListFrame.h"

// The daily-overview appointment lists that are marked reviewed under a tab text: the page
// call (doctor ids, page, show all twice, the window), cached under the list's id, and
// UpdateReviewStatus with the ticked rows' ids.
class AppointmentReviewList : public AppointmentListFrame {
    Q_OBJECT

public:
    AppointmentReviewList(Setup setup, strandkit::DelegateInvoker::Operation operation,
                          const QString& cacheId, const QString& tabText,
                          QWidget* parent = nullptr);

protected:
    // Back from a screen that handed back nothing (search, about, the overdue pets) the rows,
    // page and ticks stay; only a list without its doctors yet loads.
    void showWithoutAnswer() override;
};
