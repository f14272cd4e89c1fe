/*
 * Checks two review charts, the share of reviews per site as a pie and the ratings per star and
 * site as horizontal bars. The sums are tested first on small hand-made rows through static
 * functions, then whole screens are run against scripted or built-in answers. Each screen test
 * makes its own app, pushes the screen and waits for loading to end before it looks at slices,
 * bars, legend or list. Where another hospital is needed, its key is set between making the app
 * and pushing the screen: 55 has no sites, 56 has sites without reviews.
 */
#include "../report/ReportTestSupport.h"
#include "view/halverns/review/AccumulateDetailView.h"
#include "view/halverns/review/AccumulatedReviewRatingView.h"
#include "view/halverns/review/ReviewSources.h"
#include "view/halverns/review/TalkHospitalReview.h"

#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLegend>
#include <QPieSlice>

using namespace reporttest;

namespace {
const QString Service = QStringLiteral("HalvernsHospitalReview");

// The three fields play different parts: SourceId ties ratings to a site, CodeName is the name its
// count is looked up by, and DisplayName is the text shown.
QVariant source(int id, const QString& code, const QString& name) {
    return RecordTestApp::record({{"SourceId", id}, {"CodeName", code}, {"DisplayName", name}});
}
// The stars are a QVariant so that a fraction such as 4.5 can be passed as well as a whole number.
QVariant rating(const QVariant& stars, int count) {
    return RecordTestApp::record({{"Rating", stars}, {"TotalCount", count}});
}

// Turns values into text, so numeric fields such as star compare as "0", "1" and so on, in row
// order.
QStringList texts(const QVariantList& rows, const char* field) {
    QStringList out;
    for (const QVariant& row : rows)
        out << ReviewSources::field(row, field).toString();
    return out;
}
} // namespace

class TestReviewCharts : public QObject {
    Q_OBJECT

private slots:
    // The app is a local of the test function and already gone here. Deletions still pending are
    // carried out before the next test starts.
    void cleanup() { FrameTestApp::flushDeletes(); }

    // The order and percents columns describe the sorted result, largest total first. Sites with
    // equal totals keep the order they came in.
    void sharesOfTheReviews_data() {
        QTest::addColumn<QVariantList>("totals");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("percents");
        QTest::newRow("one source") << QVariantList{7} << QStringList{"a"} << QList<int>{100};
        // Of 3 reviews, b has 2, which is 66.7 and rounds to 67, and a has 1, which is 33.3 and
        // rounds to 33.
        QTest::newRow("1 and 2") << QVariantList{1, 2} << QStringList{"b", "a"}
                                 << QList<int>{67, 33};
        // Each share is rounded by itself, so the sum here is 99 and no site is given the missing
        // point.
        QTest::newRow("thirds") << QVariantList{1, 1, 1} << QStringList{"a", "b", "c"}
                                << QList<int>{33, 33, 33};
        // Halves round up: 7 of 8 is 87.5 and becomes 88, 1 of 8 is 12.5 and becomes 13, which
        // together make 101.
        QTest::newRow("1 of 8") << QVariantList{1, 7} << QStringList{"b", "a"}
                                << QList<int>{88, 13};
        // Sorted as text, "12" would come after "7" and "5". As numbers 12 leads, and of 24
        // reviews the shares are 50, 29.2 and 20.8, shown as 50, 29 and 21.
        QTest::newRow("numeric order")
            << QVariantList{5, 12, 7} << QStringList{"b", "c", "a"} << QList<int>{50, 29, 21};
        QTest::newRow("no summary")
            << QVariantList{3, QVariant()} << QStringList{"a", "b"} << QList<int>{100, 0};
        // Sources without reviews: no share can be formed, none is NaN.
        QTest::newRow("no reviews at all")
            << QVariantList{0, 0} << QStringList{"a", "b"} << QList<int>{0, 0};
    }
    void sharesOfTheReviews() {
        QFETCH(QVariantList, totals);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, percents);
        QVariantList rows;
        for (int i = 0; i < totals.size(); ++i) {
            Record row;
            // Names the rows a, b, c by their place in the input, so the order of the names
            // afterwards shows how the rows were moved.
            row.set("CodeName", QString(QChar('a' + i)));
            // A site without a summary enters as 0, so it gets a share of 0 and leaves the other
            // site at 100.
            row.set("Total", totals[i].isValid() ? totals[i] : QVariant(0));
            rows << QVariant::fromValue(row);
        }
        const QVariantList shared = TalkHospitalReview::shares(rows);
        QCOMPARE(texts(shared, "CodeName"), order);
        QList<int> got;
        for (const QVariant& row : shared)
            got << ReviewSources::field(row, "TotalPercent").toInt();
        QCOMPARE(got, percents);
    }

    void talkDrawsOneSlicePerSiteInItsColour() {
        RecordTestApp app;
        auto* screen = app.app->push<TalkHospitalReview>();
        QCOMPARE(screen->title(), "Where do people talk about your hospital?");
        // Loading has already begun when push returns. The checks on slices and colours must wait
        // for its end, as there is no data before it.
        QVERIFY(screen->isLoading());
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(screen->currentState(), "chart");
        QCOMPARE(texts(screen->dataSource(), "CodeName"),
                 (QStringList{"localguide", "petboard", "tailtalk"}));
        QCOMPARE(sliceLabels(screen->chartPanel()),
                 (QStringList{"Local Guide( 73% )", "Pet Board( 27% )", "Tail Talk( 0% )"}));
        QPieSeries* pie = ChartTaps::pie(screen->chartPanel());
        // QColor made from a plain RGB number is fully opaque, so these compare equal only if the
        // slice colour is opaque too.
        QCOMPARE(pie->slices()[0]->color(), QColor(0x4285F4));
        QCOMPARE(pie->slices()[1]->color(), QColor(0xC41200));
        // Not in the logo file: black.
        QCOMPARE(pie->slices()[2]->color(), QColor(Qt::black));
        QCOMPARE(legendNames(screen->chartPanel()),
                 (QStringList{"Local Guide", "Pet Board", "Tail Talk"}));
        QVERIFY(screen->chartPanel()->chart()->legend()->isVisible());
        app.app->screenshot("TalkHospitalReview_chart");

        // The state and the rows are checked right after the click with no waiting, so switching
        // to the list must use the data already loaded.
        QTest::mouseClick(screen->btnList(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "list");
        QCOMPARE(screen->listRows()->length(), 3);
        screen->list()->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        QCOMPARE(screen->list()->rendererAt(0)->findChild<QLabel*>("lblShare")->text(),
                 "45 reviews (73%)");
        app.app->screenshot("TalkHospitalReview_list");
        // A row opens nothing.
        FrameTestApp::tapRow(screen->list(), 0);
        QCOMPARE(app.app->navigator()->activeView(), screen);
    }

    void talkModeChosenWhileLoadingHolds() {
        RecordTestApp app;
        // The calls are slowed before the screen is pushed, so that the click surely falls within
        // loading. The state is no_data until the answers are in, and only then does the chosen
        // list mode show.
        delayCalls(app, 400, 3);
        auto* screen = app.app->push<TalkHospitalReview>();
        QTest::mouseClick(screen->btnList(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "no_data");
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(screen->currentState(), "list");
        QCOMPARE(screen->listRows()->length(), 3);
    }

    void talkWithoutSitesOrReviewsShowsTheNotice_data() {
        QTest::addColumn<int>("hospital");
        QTest::addColumn<QString>("state");
        // The two kinds of emptiness end differently: without sites the whole screen goes to
        // no_data, while sites without reviews keep the chart state and leave the notice to the
        // chart panel.
        QTest::newRow("no sites") << 55 << "no_data";
        QTest::newRow("no reviews") << 56 << "chart";
    }
    void talkWithoutSitesOrReviewsShowsTheNotice() {
        QFETCH(int, hospital);
        QFETCH(QString, state);
        RecordTestApp app;
        // Has to come before the push, since the screen starts loading at that point with the
        // hospital key then set.
        ModelLocator::getInstance()->setHOSPITAL_KEY(hospital);
        auto* screen = app.app->push<TalkHospitalReview>();
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(screen->currentState(), state);
        if (hospital == 56) {
            // Shares of nothing: the chart's own notice, no slice.
            QVERIFY(screen->chartPanel()->showsNoData());
            QVERIFY(!ChartTaps::pie(screen->chartPanel()));
            return;
        }
        // With no sites there is nothing to switch between, so both mode buttons must leave the
        // notice standing.
        for (QToolButton* mode : {screen->btnList(), screen->btnChart()}) {
            QTest::mouseClick(mode, Qt::LeftButton);
            QCOMPARE(screen->currentState(), "no_data");
        }
    }

    // The two-site example: star 5 holds 3 and 2, star 1 holds 0 and 4.
    void ratingsMergePerStarAndSite() {
        const QVariantList sources{source(1, "alpha", "Alpha"), source(2, "beta", "Beta")};
        // Passed to mergeRatings once per site and filled up over the calls, so the result of one
        // site is still there when the next is merged. The key is the star value.
        QMap<double, QVariant> dict;
        AccumulatedReviewRatingView::mergeRatings(dict, {rating(5, 3)}, 1, sources);
        // The 6 and the 4.5 fit none of the stars 0 to 5. Their counts of 9 must be dropped,
        // neither rounded to a neighbouring star nor given a row of their own.
        AccumulatedReviewRatingView::mergeRatings(
            dict, {rating(5, 2), rating(1, 4), rating(6, 9), rating(4.5, 9)}, 2, sources);
        // There are six rows whatever was rated, in rising order, so a row's index is also its
        // star. The checks below rely on this, as rows[5] for five stars.
        const QVariantList rows = AccumulatedReviewRatingView::starRows(dict, sources);
        QCOMPARE(rows.size(), 6);
        QCOMPARE(texts(rows, "star"), (QStringList{"0", "1", "2", "3", "4", "5"}));
        QCOMPARE(AccumulatedReviewRatingView::countOf(rows[5], "alpha"), 3.0);
        QCOMPARE(AccumulatedReviewRatingView::countOf(rows[5], "beta"), 2.0);
        QCOMPARE(ReviewSources::field(rows[5], "count").toInt(), 5);
        QCOMPARE(AccumulatedReviewRatingView::countOf(rows[1], "alpha"), 0.0);
        QCOMPARE(AccumulatedReviewRatingView::countOf(rows[1], "beta"), 4.0);
        QCOMPARE(ReviewSources::field(rows[1], "count").toInt(), 4);
        for (int star : {0, 2, 3, 4})
            QCOMPARE(ReviewSources::field(rows[star], "count").toInt(), 0);
        // Sites are listed in the order of sources, and a site with no rating for the star is
        // still named with 0.
        QCOMPARE(AccumulatedReviewRatingView::siteRecord(rows[5]), "Alpha: 3, Beta: 2");
        QCOMPARE(AccumulatedReviewRatingView::siteRecord(rows[0]), "Alpha: 0, Beta: 0");
    }

    // A site coded like a field of the row keeps its own count.
    void aSiteCodedCountKeepsTheSum() {
        // These codes equal the row's own field names. If site counts were stored under the bare
        // code, they would overwrite the sum and the star. Here the sum must be 7 + 2 = 9 and the
        // star must stay 4.
        const QVariantList sources{source(1, "count", "Count"), source(2, "star", "Star")};
        QMap<double, QVariant> dict;
        AccumulatedReviewRatingView::mergeRatings(dict, {rating(4, 7)}, 1, sources);
        AccumulatedReviewRatingView::mergeRatings(dict, {rating(4, 2)}, 2, sources);
        const QVariant row = AccumulatedReviewRatingView::starRows(dict, sources)[4];
        QCOMPARE(ReviewSources::field(row, "count").toInt(), 9);
        QCOMPARE(ReviewSources::field(row, "star").toInt(), 4);
        QCOMPARE(AccumulatedReviewRatingView::siteRecord(row), "Count: 7, Star: 2");
    }

    void ratingsBarsLegendAndDetail() {
        RecordTestApp app;
        // Each site's counts by stars, with values no star row can take: a 6, a 4.5.
        app.script(Service, "GetRatingReviews", [](const GatewayCall& call) {
            // Argument 1 is the site's id, so the answer depends on which site is asked and not on
            // the order of the calls. The third site gets an empty list, which is a valid answer
            // and not a failure.
            switch (call.arguments.value(1).toInt()) {
            case 1:
                return RecordTestApp::envelope(QVariantList{rating(5, 30), rating(4, 8),
                                                            rating(3, 3), rating(2, 1),
                                                            rating(1, 2), rating(6, 1)});
            case 2:
                return RecordTestApp::envelope(QVariantList{
                    rating(5, 6), rating(4, 5), rating(3, 4), rating(0, 1), rating(4.5, 1)});
            default:
                return RecordTestApp::envelope(QVariantList{});
            }
        });
        // Lets the row tap at the end be recorded in opened, with the name of the view and the
        // data handed to it.
        registerTargets({"AccumulateDetailView"});
        auto* screen = app.app->push<AccumulatedReviewRatingView>();
        QCOMPARE(screen->title(), "Hospital accumulated review ratings");
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(screen->currentState(), "chart");
        // Asked in the server's order, one after another, with the flags as the server wants.
        const QList<GatewayCall> asked = app.calls("GetRatingReviews");
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked[0].arguments, (QVariantList{54, 1, false, false, true, true}));
        // Only the id of the site is checked for the later calls. Together with the first call
        // this fixes the sequence 1, 2, 3.
        QCOMPARE(asked[1].arguments.value(1).toInt(), 2);
        QCOMPARE(asked[2].arguments.value(1).toInt(), 3);
        QVERIFY(app.calls("GetSynchLogData").isEmpty());

        // The cast gives null for any other kind of bar series, so this also checks that the bars
        // lie horizontally.
        auto* bars = qobject_cast<QHorizontalBarSeries*>(ChartTaps::bars(screen->chartPanel()));
        QVERIFY(bars);
        QCOMPARE(bars->count(), 3);
        QStringList names;
        for (QBarSet* set : bars->barSets())
            names << set->label();
        QCOMPARE(names, (QStringList{"Local Guide", "Pet Board", "Tail Talk"}));
        QCOMPARE(bars->barSets()[0]->color(), QColor(0x4285F4));
        QCOMPARE(bars->barSets()[2]->color(), QColor(Qt::black));
        // Stars 0 to 5 on the vertical axis; the 6 and the 4.5 show nowhere.
        QCOMPARE(bars->barSets()[0]->count(), 6);
        // Within a set the position is the star: 30 at position 5 is Local Guide's count for five
        // stars, and the 1 at position 0 is Pet Board's single zero-star rating. Tail Talk has no
        // ratings but still has a set, filled with zeros.
        QCOMPARE(bars->barSets()[0]->at(5), 30.0);
        QCOMPARE(bars->barSets()[1]->at(0), 1.0);
        QCOMPARE(bars->barSets()[2]->at(5), 0.0);
        // The chart's built-in legend is hidden, and the names are read from labels in the
        // screen's own legend container instead.
        QVERIFY(!screen->chartPanel()->chart()->legend()->isVisible());
        QStringList legend;
        for (auto* label : screen->legendContainer()->findChildren<QLabel*>("legendLabel"))
            legend << label->text();
        QCOMPARE(legend, (QStringList{"Local Guide", "Pet Board", "Tail Talk"}));
        app.app->screenshot("AccumulatedReviewRatingView_chart");

        QTest::mouseClick(screen->btnList(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "list");
        QCOMPARE(texts(screen->listRows()->toList(), "star"),
                 (QStringList{"0", "1", "2", "3", "4", "5"}));
        screen->list()->ensureIndexIsVisible(5);
        QCoreApplication::processEvents();
        QCOMPARE(screen->list()->rendererAt(5)->findChild<QLabel*>("siteRecord")->text(),
                 "Local Guide: 30, Pet Board: 6, Tail Talk: 0");
        app.app->screenshot("AccumulatedReviewRatingView_list");
        // The tapped row itself travels to the detail view as its data, so the star found there
        // must be 5.
        FrameTestApp::tapRow(screen->list(), 5);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, "AccumulateDetailView");
        QCOMPARE(ReviewSources::field(opened.first().data, "star").toInt(), 5);
    }

    void ratingsDetailListsEverySite() {
        RecordTestApp app;
        const QVariantList sources{source(1, "alpha", "Alpha"), source(2, "beta", "Beta")};
        QMap<double, QVariant> dict;
        // Only site 1 is merged. Beta gets its 0 from the list of sources when starRows fills in
        // the row, and the detail view must show it as well.
        AccumulatedReviewRatingView::mergeRatings(dict, {rating(5, 3)}, 1, sources);
        const QVariant row = AccumulatedReviewRatingView::starRows(dict, sources)[5];
        // Registers the real view under its name so that pushView can create it and hand it the
        // row.
        toolkit::ViewRegistry::add<AccumulateDetailView>("AccumulateDetailView");
        auto* detail = qobject_cast<AccumulateDetailView*>(
            app.app->navigator()->pushView("AccumulateDetailView", row));
        QCoreApplication::processEvents();
        QCOMPARE(detail->title(), "Accumulated review ratings detail");
        QCOMPARE(FrameTestApp::rowTexts(detail->list()), (QStringList{"Alpha: 3", "Beta: 0"}));
        app.app->screenshot("AccumulateDetailView");
    }

    void ratingsWithoutSitesAskNothing() {
        RecordTestApp app;
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        auto* screen = app.app->push<AccumulatedReviewRatingView>();
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(screen->currentState(), "no_data");
        // The ratings are asked site by site, so with no sites there must be no call at all.
        QVERIFY(app.calls("GetRatingReviews").isEmpty());
    }

    void ratingsOfAHospitalWithoutReviewsAreNone() {
        RecordTestApp app;
        ModelLocator::getInstance()->setHOSPITAL_KEY(56);
        auto* screen = app.app->push<AccumulatedReviewRatingView>();
        QTRY_VERIFY(!screen->isLoading());
        const QList<GatewayCall> asked = app.calls("GetRatingReviews");
        // This hospital has two sites, and both are asked, with its key as the first argument.
        QCOMPARE(asked.size(), 2);
        for (const GatewayCall& call : asked)
            QCOMPARE(call.arguments.value(0).toInt(), 56);
        QCOMPARE(screen->dataList().size(), 6);
        for (const QVariant& row : screen->dataList())
            QCOMPARE(ReviewSources::field(row, "count").toInt(), 0);
        // Unlike the pie, the bar chart is drawn even when all counts are zero. The series exists,
        // and the sum of each of its sets is 0.
        auto* bars = qobject_cast<QHorizontalBarSeries*>(ChartTaps::bars(screen->chartPanel()));
        QVERIFY(bars);
        for (QBarSet* set : bars->barSets())
            QCOMPARE(set->sum(), 0.0);
    }

    void ratingsInListModeDrawTheChartOnTheButton() {
        RecordTestApp app;
        // Slows the calls so that list mode can be chosen before the data is there.
        delayCalls(app, 300, 2);
        auto* screen = app.app->push<AccumulatedReviewRatingView>();
        QTest::mouseClick(screen->btnList(), Qt::LeftButton);
        QCOMPARE(screen->currentState(), "no_data");
        QTRY_VERIFY(!screen->isLoading());
        QCOMPARE(screen->currentState(), "list");
        // In list mode the data arrives without a chart being built. The series must appear only
        // when the chart button is clicked, and at once, as the next two lines check without
        // waiting.
        QVERIFY(!ChartTaps::bars(screen->chartPanel()));
        QTest::mouseClick(screen->btnChart(), Qt::LeftButton);
        QVERIFY(ChartTaps::bars(screen->chartPanel()));
    }

    void ratingsFailureStopsAndRetries() {
        RecordTestApp app;
        int calls = 0;
        app.script(Service, "GetRatingReviews", [&calls](const GatewayCall&) {
            // Counts over the first try and the retry together. Only the second call fails, so the
            // first site has already answered when loading stops.
            ++calls;
            if (calls == 2)
                return QVariant::fromValue(Fault::make("Server.Error", "Ratings are down"));
            return RecordTestApp::envelope(QVariantList{rating(5, 1)});
        });
        auto* screen = app.app->push<AccumulatedReviewRatingView>();
        QTRY_VERIFY(Alert::alert && Alert::alert->isVisible());
        QVERIFY(Alert::alert->text().contains("Ratings are down"));
        QVERIFY(!screen->isLoading());
        // The remaining site was not asked.
        QCOMPARE(calls, 2);
        FrameTestApp::answerAlert();
        auto* retry = screen->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_VERIFY(!screen->isLoading() && screen->currentState() == "chart");
        // The retry starts again from the first site: calls 3, 4 and 5 bring one five-star rating
        // each, which makes 3. A sum of 4 would mean that the rating from the failed try had been
        // kept.
        QCOMPARE(ReviewSources::field(screen->dataList()[5], "count").toInt(), 3);
    }
};

// The application object for the widgets comes from this macro, which is why the tests create
// their screens without making one themselves.
QTEST_MAIN(TestReviewCharts)
#include "tst_ReviewCharts.moc"
