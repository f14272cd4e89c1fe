#pragma once

#include "helper/viewerbase/MenuScreen.h"

// The base of the dashboard's follow-up detail: a view menu of seven items (no review and
// no status item), the survey item filling the built-in post-visit template.
class ViewDashbord : public MenuScreen {
    Q_OBJECT

public:
    explicit ViewDashbord(QWidget* parent = nullptr);

protected:
    void sendSurvey_Handler() { sendBuiltInComposer(true); }
    void onCLickedAbout() { openAbout(); }
    // Plain events on the screen itself (they do not bubble).
    void markAsReviewHandler();
    void unMarkReviewHandler();
    void onHideReviewHandler();
    void onShowReviewHandler();

private:
    void dispatchPlain(const QString& type);
};
