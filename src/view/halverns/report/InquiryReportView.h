#pragma once

#include "view/halverns/report/TimeReportView.h"

// The inquiry statistics: the inquiries of each kind (the server's groups) over a year, a
// month, a week and a day, and the clients behind one kind's inquiries of one day. The areas
// run over the periods, the day is a pie of the kinds, the pickers ask the level in view
// again. Kept alive while covered. A member names its title, its operation and the few
// things in which it differs.
class InquiryReportView : public TimeReportView {
    Q_OBJECT

public:
    static constexpr int DAY_LEVEL = 3;
    static constexpr int DETAIL_LEVEL = 4;

    // The day's kinds as rows: each group's first point, labelled by the group, with `Detail`
    // its count and `isParent` whether it counts any; the envelope is kept.
    static QVariant dayConvert(const QVariant& result);

    QString chartFilter() const { return m_chartFilter; }

protected:
    struct Member {
        QString title;
        strandkit::DelegateInvoker::Operation stacked;
        QString firstState;    // before the first answer
        QString dayListState;  // the day's rows in list mode
        bool everyRowIsParent; // summary rows marked drillable whatever they count
    };
    InquiryReportView(Member member, QWidget* parent = nullptr);

    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
    void creationComplete() override;

private:
    Member m_member;
    QString m_chartFilter;
};
