/*
 * Gathers the ratings of the review sites into star rows and shows them as a bar chart with a
 * legend of its own. When the sources have joined, callGraphService asks for one site after
 * another and mergeRatings works each good answer into m_dict, keyed by rating. Once the sequence
 * completes, starRows turns m_dict into the fixed rows of m_dataList, which drawChart reads.
 * m_dataSource has to be set before the first answer is merged, since it decides which sites a row
 * counts. countOf and siteRecord read a finished row for other screens too.
 */
#include "view/halverns/review/AccumulatedReviewRatingView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/review/HalvernsHospitalReview.h"
#include "helper/ServerAnswer.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/SequenceTask.h"
#include "toolkit/ListView.h"
#include "view/halverns/review/AccumulateReviewRatingRenderer.h"
#include "view/halverns/review/ReviewSourceLoad.h"
#include "view/halverns/review/ReviewSources.h"

#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QVBoxLayout>

#include <cmath>

namespace {
QString codeOf(const QVariant& source) {
    return ReviewSources::field(source, "CodeName").toString();
}
} // namespace

AccumulatedReviewRatingView::AccumulatedReviewRatingView(QWidget* parent)
    : ReviewSourceChart(ReviewSourceLoad::Summaries | ReviewSourceLoad::LogoFile,
                        ReviewSources::Dict | ReviewSources::Logo | ReviewSources::Picture |
                            ReviewSources::Totals,
                        QStringLiteral(":/skins/chart_bar.svg"), parent)
    , m_legendContainer(new QWidget(this)) {
    setTitle(tr("Hospital accumulated review ratings"));
    m_legendContainer->setObjectName(QStringLiteral("legendContainer"));
    new QVBoxLayout(m_legendContainer);
    underChart()->addWidget(m_legendContainer);
    list()->setItemRenderer<AccumulateReviewRatingRenderer>();
    connect(list(), &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        if (index >= 0)
            openScreen(QStringLiteral("AccumulateDetailView"), row);
    });
    connect(load(), &ReviewSourceLoad::joined, this,
            &AccumulatedReviewRatingView::parTask_completeHandler);
}

void AccumulatedReviewRatingView::parTask_completeHandler(const QVariantList& rows) {
    // The sites are kept by code name for the rows, bars and legend, while the calls below go out
    // in the order the server gave.
    m_dataSource = ReviewSources::byCodeName(rows);
    // Without sites there is nothing to ask, and loading has to be ended here because no sequence
    // will run to end it.
    if (rows.isEmpty()) {
        setLoading(false);
        showMode();
        return;
    }
    callGraphService(rows);
}

void AccumulatedReviewRatingView::callGraphService(const QVariantList& sourcesInServerOrder) {
    // A run starts from nothing: counts of an earlier load would mix with the new ones, and an old
    // m_refused would turn a good load into a failure.
    m_dataList.clear();
    m_dict.clear();
    m_refused = false;
    if (m_seqTask)
        m_seqTask->deleteLater();
    m_seqTask = new strandkit::SequenceTask(this);
    const QVariant hospital = ModelLocator::getInstance()->HOSPITAL_KEY();
    for (const QVariant& source : sourcesInServerOrder) {
        const QVariant sourceId = ReviewSources::field(source, "SourceId");
        auto* rating = new strandkit::DelegateInvoker(m_seqTask);
        rating->setOperation(bindOperation(ServiceLocator::getInstance()->halvernsReviews,
                                           &HalvernsHospitalReview::GetRatingReviews));
        rating->setArguments(QVariantList{hospital, false, false, sourceId, true, true});
        rating->subscribe(
            &strandkit::Task::completed, this, "merge", [this, rating, sourceId](strandkit::Task*) {
                const QVariant answer = rating->resultObject();
                // A refusal is noted and nothing here stops the sequence; seqTask_completeHandler
                // then shows the message in place of rows that would lack this site. With several
                // refusals the last message stands.
                if (!ServerAnswer::succeeded(answer)) {
                    m_refused = true;
                    m_refusal = ReviewSources::field(answer, "Message").toString();
                    return;
                }
                mergeRatings(m_dict, ReviewSources::resultRows(answer), sourceId, m_dataSource);
            });
        m_seqTask->addTask(rating);
    }
    m_seqTask->subscribe(&strandkit::Task::completed, this, "rows",
                         [this](strandkit::Task*) { seqTask_completeHandler(); });
    m_seqTask->subscribe(&strandkit::Task::faulted, this, "fault",
                         [this](strandkit::Task*, const Fault& fault) {
                             setLoading(false);
                             load()->retryButton()->failed(tr("Loading the ratings"), fault);
                         });
    m_seqTask->execute();
}

// Takes one site's entries, sets that site's count for each rating and sums the row again over all
// sources. If a row holds counts {a: 3, b: 0} and site b brings a TotalCount of 2, the counts
// become {a: 3, b: 2} and the count 5. The number is set, not added, so a repeated rating from one
// site replaces its earlier one.
void AccumulatedReviewRatingView::mergeRatings(QMap<double, QVariant>& dict,
                                               const QVariantList& entries,
                                               const QVariant& sourceId,
                                               const QVariantList& sources) {
    for (const QVariant& entryValue : entries) {
        Record entry = Record::from(entryValue);
        entry.set(QStringLiteral("SourceId"), sourceId);
        const double rating = entry.value(QStringLiteral("Rating")).toDouble();
        // NaN can't be ordered against other numbers and so would upset the map's keys; infinity
        // is left out with it.
        if (!std::isfinite(rating))
            continue;
        if (!dict.contains(rating)) {
            Record fresh;
            fresh.set(QStringLiteral("counts"), QVariantMap{});
            dict.insert(rating, QVariant::fromValue(fresh));
        }
        Record row = Record::from(dict.value(rating));
        row.set(QStringLiteral("star"), entry.value(QStringLiteral("Rating")));
        QVariantMap counts = row.value(QStringLiteral("counts")).toMap();
        double count = 0;
        for (const QVariant& source : sources) {
            const QString code = codeOf(source);
            // Another site's count is kept when it has one and becomes an explicit 0 otherwise, so
            // the counts end up with an entry for every source.
            if (ReviewSources::field(source, "SourceId") == sourceId)
                counts.insert(code, entry.value(QStringLiteral("TotalCount")));
            else if (!counts.contains(code) || counts.value(code).toDouble() == 0)
                counts.insert(code, 0);
            const double value = counts.value(code).toDouble();
            // The sum uses whole numbers only: 2.7 adds 2, and a count that is not finite adds
            // nothing.
            count += std::isfinite(value) ? std::trunc(value) : 0;
        }
        row.set(QStringLiteral("counts"), counts);
        row.set(QStringLiteral("count"), count);
    }
}

QVariantList AccumulatedReviewRatingView::starRows(const QMap<double, QVariant>& dict,
                                                   const QVariantList& sources) {
    QVariantList rows;
    // The result is always six rows, 0 to 5 in rising order. A star value without an entry in dict
    // gets a row with 0 for every site, so each chart series has the same number of bars.
    for (int star = 0; star <= 5; ++star) {
        Record row;
        if (dict.contains(star)) {
            row = Record::from(dict.value(star));
        } else {
            QVariantMap counts;
            for (const QVariant& source : sources)
                counts.insert(codeOf(source), 0);
            row.set(QStringLiteral("star"), star);
            row.set(QStringLiteral("count"), 0);
            row.set(QStringLiteral("counts"), counts);
        }
        // The sources travel in the row because siteRecord and the detail screen are given the row
        // alone.
        row.set(QStringLiteral("Source"), sources);
        rows << QVariant::fromValue(row);
    }
    return rows;
}

double AccumulatedReviewRatingView::countOf(const QVariant& starRow, const QString& code) {
    return ReviewSources::field(starRow, "counts").toMap().value(code).toDouble();
}

// Gives text such as "a: 3, b: 0", in the order of the row's Source list, with sites at 0
// included.
QString AccumulatedReviewRatingView::siteRecord(const QVariant& starRow) {
    QStringList parts;
    for (const QVariant& source : ReviewSources::field(starRow, "Source").toList())
        parts << tr("%1: %2").arg(ReviewSources::siteName(source),
                                  QString::number(countOf(starRow, codeOf(source))));
    return parts.join(QStringLiteral(", "));
}

void AccumulatedReviewRatingView::seqTask_completeHandler() {
    setLoading(false);
    if (m_refused) {
        load()->retryButton()->failed(tr("Loading the ratings"), m_refusal);
        return;
    }
    m_dataList = starRows(m_dict, m_dataSource);
    showMode();
}

void AccumulatedReviewRatingView::drawChart() {
    // There is one series for each site, with its bars in the order of the star rows, so the same
    // position in every series belongs to the same star value.
    QList<ChartSeries> series;
    for (const QVariant& source : m_dataSource) {
        QVariantList bars;
        for (const QVariant& starRow : m_dataList)
            bars << QVariant(QVariantMap{
                {QStringLiteral("Label"), ReviewSources::field(starRow, "star").toString()},
                {QStringLiteral("Total"), countOf(starRow, codeOf(source))}});
        series << ChartSeries(bars, ReviewSources::siteName(source), QStringLiteral("Label"),
                              QStringLiteral("Total"), ReviewSources::sourceColor(source));
    }
    ChartBuilder::drawBars(chartPanel(), series, Qt::Horizontal);
    // The legend is drawn below the chart.
    chartPanel()->chart()->legend()->setVisible(false);
    drawLegend();
}

void AccumulatedReviewRatingView::drawLegend() {
    QLayout* items = m_legendContainer->layout();
    // takeAt hands over the item without deleting it or its widget, so both are deleted here;
    // otherwise a second draw would put new entries below the old ones.
    while (QLayoutItem* item = items->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const QVariant& source : m_dataSource) {
        auto* entry = new QWidget(m_legendContainer);
        entry->setObjectName(QStringLiteral("legendItem"));
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(8, 2, 8, 2);
        auto* swatch = new QLabel(entry);
        swatch->setObjectName(QStringLiteral("legendColor"));
        QPixmap fill(14, 14);
        fill.fill(ReviewSources::sourceColor(source));
        swatch->setPixmap(fill);
        auto* name = new QLabel(ReviewSources::siteName(source), entry);
        name->setObjectName(QStringLiteral("legendLabel"));
        name->setTextFormat(Qt::PlainText);
        row->addWidget(swatch);
        row->addWidget(name, 1);
        items->addWidget(entry);
    }
}
