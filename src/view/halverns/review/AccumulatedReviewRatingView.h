#pragma once

#include "view/halverns/review/ReviewSourceChart.h"

#include <QMap>

namespace strandkit {
class SequenceTask;
}

// "Your hospital's accumulated review ratings from review site across the web": how many
// reviews of each site carry each star value 0 to 5, as horizontal bars (one set per site, in
// its colour, with the legend below) or as six rows, star 0 first. A row opens the per-site
// counts of its star value. After the sites are in, the ratings are asked one site after
// another, in the order the server listed the sites.
//
// A star row: `star`, `count` (the sum of the whole counts), `counts` (site code -> count, so
// that no code can overwrite another field) and `Source` (the sites in `CodeName` order).
class AccumulatedReviewRatingView : public ReviewSourceChart {
    Q_OBJECT

public:
    explicit AccumulatedReviewRatingView(QWidget* parent = nullptr);

    QVariantList dataSource() const { return m_dataSource; }
    QVariantList dataList() const { return m_dataList; }
    QWidget* legendContainer() const { return m_legendContainer; }

    // Merges one site's rating entries into the star rows by value.
    static void mergeRatings(QMap<double, QVariant>& dict, const QVariantList& entries,
                             const QVariant& sourceId, const QVariantList& sources);
    // The six star rows 0..5 from the merged ones; a value nobody reported counts 0.
    static QVariantList starRows(const QMap<double, QVariant>& dict, const QVariantList& sources);
    // A star row's count for one site.
    static double countOf(const QVariant& starRow, const QString& code);
    // "a = 3, b = 2"
    static QString siteRecord(const QVariant& starRow);

protected:
    bool hasRows() const override { return !m_dataList.isEmpty(); }
    void drawChart() override;
    QVariantList listContent() const override { return m_dataList; }

private:
    void parTask_completeHandler(const QVariantList& rows);
    void callGraphService(const QVariantList& sourcesInServerOrder);
    void seqTask_completeHandler();
    void drawLegend();

    QVariantList m_dataSource;
    QVariantList m_dataList;
    QMap<double, QVariant> m_dict;
    QString m_refusal;
    bool m_refused = false;
    strandkit::SequenceTask* m_seqTask = nullptr;
    QWidget* m_legendContainer;
};
