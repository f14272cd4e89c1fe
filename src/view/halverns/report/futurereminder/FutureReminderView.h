#pragma once

#include "view/halverns/report/TimeReportView.h"

// "Future Reminders": the reminders due in the future, in the server's groups, per month over
// a year (reaching two years ahead), per day over a month, and each group's total of a day.
// The pickers jump to a year or to a month. Built anew whenever it shows again.
class FutureReminderView : public TimeReportView {
    Q_OBJECT

public:
    explicit FutureReminderView(QWidget* parent = nullptr);

    static QString optionOf(int level);
    // The day's groups as rows: each group's first point, labelled by the group, Type
    // "ExactDay"; the answer is changed in place and keeps its envelope.
    static QVariant chartDetailConvert(const QVariant& result);
    // A row's second line: "Total: N" on a day row, else its Detail.
    static QString rowMessage(const QVariant& row);

protected:
    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
    void yearPicked(int year) override;
    void monthPicked(int monthIndex) override;
};
