#pragma once

#include "view/halverns/report/TimeReportView.h"

// "New Client Added": the clients newly added to the practice-management software, per month
// over a year, per week over a month, per day over a week, and the clients of one day. The
// pickers ask the level in view again for the new date. Kept alive while covered.
class NewClientRegistrationView : public TimeReportView {
    Q_OBJECT

public:
    explicit NewClientRegistrationView(QWidget* parent = nullptr);

    // The points whose `Total` is not 0, in order.
    static QVariantList removeZeroTotal(const QVariantList& points);

protected:
    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
};
