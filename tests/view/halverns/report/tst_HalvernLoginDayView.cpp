/*
 * Opens the screen that lists one day's client logins and checks how it pages through them. The
 * screen is given a record naming the day and group, and a scripted handler answers each call
 * according to the page index it carries. The fixture returns once the first page has loaded; the
 * tests then move on through the paging controller and compare requests, titles and rows. They
 * also cover a single page, an empty one, and a page that fails and is asked for again.
 */
#include "ReportTestSupport.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RetryButton.h"
#include "view/halverns/report/halvernslogin/HalvernLoginDayView.h"
#include "view/halverns/report/halvernslogin/HalvernsDailyLoginItemRenderer.h"

#include <QLabel>

using namespace reporttest;

namespace {

const QString kDetail = QStringLiteral("GetLoginReportingDetailUser");

// The month here counts from 0: index 11 must reach the server as ExactMonthValue 12, while day 3
// goes out unchanged. The indexKey of 54 becomes the call's first argument.
QVariant dayOf(const QString& group) {
    return RecordTestApp::record({{"selectedDayValue", 3},
                                  {"selectedMonthIndex", 11},
                                  {"selectedYearValue", 2026},
                                  {"filterType", group},
                                  {"indexKey", 54},
                                  {"option", "ExactDay"}});
}

// Makes one Dates entry for each count, so {2, 1} gives a client two entries that its row adds up
// to 3, and {} gives a client with no logins.
QVariant client(int id, const QVariantList& counts) {
    QVariantList dates;
    for (const QVariant& count : counts)
        dates << RecordTestApp::record({{"CountTimes", count}, {"LoggedDate", "12/03/2026"}});
    return RecordTestApp::record({{"Id", id},
                                  {"ClientName", QStringLiteral("Client %1").arg(id)},
                                  {"Email", QStringLiteral("c%1@example.com").arg(id)},
                                  {"LoggedDate", "12/03/2026"},
                                  {"Dates", dates}});
}

// `pages` pages of two clients each; page `empty` has none.
AmfGateway::Handler pagesOf(int pages, int empty = 0) {
    // Pages count from 1, so the default `empty` of 0 matches none of them. The ids tell the pages
    // apart: page 1 holds 11 and 12, page 2 holds 21 and 22. An empty page still reports the full
    // number of pages.
    return [pages, empty](const GatewayCall& call) {
        const int page = call.arguments.value(2).value<PaginationVo>().PageIndex;
        QVariantList rows;
        if (page != empty)
            rows << client(page * 10 + 1, {2, 1}) << client(page * 10 + 2, {});
        return RecordTestApp::envelope(rows, true, {}, pages);
    };
}

// Keeps the record the screen was opened with, so that a test can compare it with what the screen
// hands back.
struct DayView {
    DayView(AmfGateway::Handler answer, const QString& group = "Success") {
        app.script("ReportService", kDetail, std::move(answer));
        given = dayOf(group);
        screen = app.app->navigator()->pushView<HalvernLoginDayView>(given);
        // QVERIFY returns from the function it stands in. Inside a lambda that ends only the
        // lambda, so after a failed wait the constructor still runs on to the next one.
        [&] { QVERIFY(app.waitForCalls(kDetail)); }();
        [&] { QVERIFY(QTest::qWaitFor([&] { return !screen->paging()->isLoading(); }, 10000)); }();
    }
    // Asks for the next page directly, without moving the list. `calls` is the total expected so
    // far, counting the one made on opening, so the second page needs 2.
    bool scrollToEnd(int calls) {
        screen->paging()->nextPage();
        return app.waitForCalls(kDetail, calls) &&
               QTest::qWaitFor([&] { return !screen->paging()->isLoading(); }, 10000);
    }
    RecordTestApp app;
    QVariant given;
    HalvernLoginDayView* screen = nullptr;
};

} // namespace

class TestHalvernLoginDayView : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and each data row, when the test's local DayView has already
    // been destroyed.
    void cleanup() { FrameTestApp::flushDeletes(); }

    void asksTheDayOfTheGroupAPageAtATime() {
        DayView view(pagesOf(3), "Failed");
        const GatewayCall first = view.app.calls(kDetail).first();
        QCOMPARE(first.arguments.size(), 3);
        QCOMPARE(first.arguments.value(0).toInt(), 54);
        const ReportDateParamVo period = periodOf(first);
        QCOMPARE(period.Option, "ExactDay");
        QCOMPARE(period.Level, 1);
        QCOMPARE(period.ExactDayValue, 3);
        // The opening record names no week, and the request carries 0 for it.
        QCOMPARE(period.ExactWeekValue, 0);
        QCOMPARE(period.ExactMonthValue, 12);
        QCOMPARE(period.ExactYearValue, 2026);
        QCOMPARE(filterOf(period), QStringList{"Failed"});
        const PaginationVo page = first.arguments.value(2).value<PaginationVo>();
        QCOMPARE(page.PageIndex, 1);
        QCOMPARE(page.PageSize, 10);
        QCOMPARE(view.screen->title(), "Viewing Pages 1 of 3");

        // Each row: its group and its logins of the day; none gives 0.
        const QVariantList rows = view.screen->paging()->rows()->toList();
        // The answer has no group of its own; the value matches the filterType the screen was
        // opened with.
        QCOMPARE(Record::from(rows[0]).value("Group").toString(), "Failed");
        QCOMPARE(Record::from(rows[0]).value("CountTimes").toInt(), 3);
        QCOMPARE(Record::from(rows[1]).value("CountTimes").toInt(), 0);
        const Record entry = Record::from(Record::from(rows[0]).value("Dates").toList().first());
        // The answered Dates entries hold only a count and a date, so the client's name and id
        // must have been added from the row around them.
        QCOMPARE(entry.value("ClientName").toString(), "Client 11");
        QCOMPARE(entry.value("Id").toInt(), 11);
        // "12/03/2026" is read month first, as 3 December.
        QCOMPARE(entry.value("Date").toDateTime().date(), QDate(2026, 12, 3));
        // The row is scrolled into view and events are run before its renderer is asked for. The
        // login renderer is looked up as a child of the one the list returns.
        view.screen->list()->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        auto* row =
            view.screen->list()->rendererAt(0)->findChild<HalvernsDailyLoginItemRenderer*>();
        QCOMPARE(row->name()->text(), "Client 11");
        QCOMPARE(row->email()->text(), "c11@example.com");
        QCOMPARE(row->count()->text(), "3");
        view.app.app->screenshot("Report_LoginDay");

        QVERIFY(view.scrollToEnd(2));
        QCOMPARE(view.app.calls(kDetail).last().arguments.value(2).value<PaginationVo>().PageIndex,
                 2);
        QCOMPARE(view.screen->title(), "Viewing Pages 2 of 3");
        QVERIFY(view.scrollToEnd(3));
        QCOMPARE(view.screen->title(), "Viewing Pages 3 of 3");
        // Nothing beyond the last page.
        view.screen->paging()->nextPage();
        // Leaves time for a fourth call to show up, if one were sent.
        QTest::qWait(100);
        QCOMPARE(view.app.calls(kDetail).size(), 3);

        // Leaving hands back what it was opened with.
        QCOMPARE(view.screen->returnObject(), view.given);
    }

    // Qt Test pairs this with titles() by its name and runs that test once for each row.
    void titles_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("empty");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("state");
        QTest::newRow("one page") << 1 << 0 << "Viewing Page 1 of 1"
                                  << "default";
        // The page count is 1 here too, so it is the lack of rows that changes the title and the
        // state.
        QTest::newRow("empty first page") << 1 << 1 << "Login Detail"
                                          << "no_data";
    }
    void titles() {
        QFETCH(int, pages);
        QFETCH(int, empty);
        QFETCH(QString, title);
        QFETCH(QString, state);
        DayView view(pagesOf(pages, empty));
        QCOMPARE(view.screen->title(), title);
        QCOMPARE(view.screen->currentState(), state);
        if (empty)
            view.app.app->screenshot("Report_LoginDay_nodata");
    }

    void aFailedPageIsAskedAgain() {
        DayView view(pagesOf(3));
        // Scripted only after the fixture has loaded page 1, so the fault meets the call for page
        // 2.
        view.app.scriptFault("ReportService", kDetail, "timeout");
        view.screen->paging()->nextPage();
        QTRY_VERIFY(Alert::alert);
        FrameTestApp::answerAlert();
        QVERIFY(!view.screen->paging()->isLoading());
        // The two rows of page 1 stay in the list when page 2 fails.
        QCOMPARE(view.screen->paging()->rows()->length(), 2);
        // Puts the working handler back before the retry is clicked, so that the repeated call
        // gets its rows.
        view.app.script("ReportService", kDetail, pagesOf(3));
        QWidget* retry = view.screen->paging()->retryButton();
        QTRY_VERIFY(retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        // The failed call counts as well: page 1, the failed page 2, then the retry. The page
        // asked must again be 2, since moving on to 3 would leave a gap.
        QVERIFY(view.app.waitForCalls(kDetail, 3));
        QCOMPARE(view.app.calls(kDetail).last().arguments.value(2).value<PaginationVo>().PageIndex,
                 2);
        // Two rows kept from page 1 and two from the retried page; a page added twice would give
        // more.
        QTRY_COMPARE(view.screen->paging()->rows()->length(), 4);
    }
};

QTEST_MAIN(TestHalvernLoginDayView)
#include "tst_HalvernLoginDayView.moc"
