#pragma once

#include "view/halverns/review/ReviewSourceChart.h"

// "Where do people talk about your hospital": the share of the hospital's reviews per review
// site as a pie (each slice in its site's colour, "Name( n% )") or as a list, largest first.
class TalkHospitalReview : public ReviewSourceChart {
    Q_OBJECT

public:
    explicit TalkHospitalReview(QWidget* parent = nullptr);

    QVariantList dataSource() const { return m_dataSource; }

    // Adds `TotalPercent` (whole percent of the sum of the whole totals, halves up; 0 when the
    // sum is 0) and orders by `Total`, largest first, equal totals by `CodeName`.
    static QVariantList shares(const QVariantList& rows);
    // "Local Guide( 73% )"
    static QString pieLabelFunction(const QVariant& row, double percent);

protected:
    bool hasRows() const override { return !m_dataSource.isEmpty(); }
    void drawChart() override;
    QVariantList listContent() const override { return m_dataSource; }

private:
    void parTask_completeHandler(const QVariantList& rows);

    QVariantList m_dataSource;
};
