#pragma once

#include "view/halverns/report/TimeReportView.h"

// "Halverns Login": the client web site's successful logins and failed login attempts, per
// month over a year, then per day of a month; a tap on a day of one group opens that day's
// logins of the group (HalvernLoginDayView). Kept alive while covered.
class HalvernLoginView : public TimeReportView {
    Q_OBJECT

public:
    explicit HalvernLoginView(QWidget* parent = nullptr);

    // Names each group for the legend ("Successfull Logins" for "Success", else "Failed Login
    // Attempts") and gives each point its group; the answer is changed in place.
    static QVariant loginReportConverter(const QVariant& result);
    // The list: each of the first two groups' header row, then its points.
    static QVariantList LoginReportingDataList(const QVariantList& groups);
    static QString optionOf(int level);

    int reportKey() const override { return m_indexKey; }
    QString filterType() const { return m_filterType; }

protected:
    strandkit::Task* fetch(int level) override;
    void drawLevel(int level, const QVariantList& rows) override;
    void drillAt(int level, const QVariant& item) override;
    void yearPicked(int year) override;
    void monthPicked(int monthIndex) override;
    void creationComplete() override;
    void activate() override;

private:
    void drawGraph(const QVariantList& groups);
    void initializeChart();

    int m_indexKey = 0;
    QString m_filterType;
};
