/*
 * Works out each review site's share of the hospital's reviews and shows it as a pie or a list.
 * The base class is told what to load and which fields to join; the `joined` signal delivers the
 * finished rows. `shares` adds the percentages and sorts, and the result in `m_dataSource` feeds
 * both displays.
 */
#include "view/halverns/review/TalkHospitalReview.h"

#include "helper/chart/ChartBuilder.h"
#include "helper/converter/ConverterRows.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/halverns/review/ReviewSourceLoad.h"
#include "view/halverns/review/ReviewSources.h"
#include "view/halverns/review/TalkHospitalReviewRenderer.h"

#include <algorithm>
#include <cmath>

TalkHospitalReview::TalkHospitalReview(QWidget* parent)
    : ReviewSourceChart(ReviewSourceLoad::Summaries | ReviewSourceLoad::SyncLog |
                            ReviewSourceLoad::LogoFile,
                        ReviewSources::Dict | ReviewSources::LogHospital | ReviewSources::Logo |
                            ReviewSources::Totals,
                        QStringLiteral(":/skins/chart_pie.svg"), parent) {
    setTitle(tr("Where do people talk about your hospital?"));
    list()->setItemRenderer<TalkHospitalReviewRenderer>();
    connect(load(), &ReviewSourceLoad::joined, this, &TalkHospitalReview::parTask_completeHandler);
}

QVariantList TalkHospitalReview::shares(const QVariantList& rows) {
    qint64 sum = 0;
    for (const QVariant& row : rows) {
        const double total = ReviewSources::field(row, "Total").toDouble();
        // Fractions are cut before adding, so 2.9 counts as 2; zero, negative and non-finite
        // totals add nothing.
        if (std::isfinite(total) && total > 0)
            sum += qint64(std::trunc(total));
    }
    for (const QVariant& row : rows) {
        const double total = ReviewSources::field(row, "Total").toDouble();
        // Totals of 45, 12 and 5 sum to 62 and give 73, 19 and 8. Each share is rounded by itself,
        // so three equal totals get 33 each, 99 together.
        const int percent = sum > 0 && std::isfinite(total)
                                ? ChartBuilder::wholePercent(100.0 * total / double(sum))
                                : 0;
        // The `Record` refers to the row's own data, so the percent also shows in the list sorted
        // below.
        Record(Record::from(row)).set(QStringLiteral("TotalPercent"), percent);
    }
    QVariantList ordered = rows;
    // The largest total first, equal totals by code name.
    ConverterRows::stableSortByKey(
        ordered,
        [](const QVariant& row) {
            return std::pair(ReviewSources::field(row, "Total").toDouble(),
                             ReviewSources::field(row, "CodeName").toString());
        },
        [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
    return ordered;
}

QString TalkHospitalReview::pieLabelFunction(const QVariant& row, double percent) {
    return QStringLiteral("%1( %2% )")
        .arg(ReviewSources::field(row, "DisplayName").toString())
        .arg(ChartBuilder::wholePercent(percent));
}

// `m_dataSource` must be filled before `showMode`, because `hasRows`, `listContent` and
// `drawChart` all read it.
void TalkHospitalReview::parTask_completeHandler(const QVariantList& rows) {
    m_dataSource = shares(rows);
    setLoading(false);
    showMode();
}

void TalkHospitalReview::drawChart() {
    ChartBuilder::drawPie(chartPanel(), m_dataSource, QStringLiteral("Total"),
                          QStringLiteral("DisplayName"), &TalkHospitalReview::pieLabelFunction,
                          &ReviewSources::sourceColor);
}
