// CTest cases: defaultWindow wireOrderAndMarks rowsShowTheStartDateAndNoAction
// returningWithoutAnAnswerAsksNothing
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "helper/viewerbase/ScreenClock.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/HalvernsCatalog.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/confirmedappointment/ConfirmedAppointmentView.h"

#include <QPushButton>

using dashboardtest::field;
using Row = AppointmentRowComponent;

// Each test starts its own app and opens the list through openList(), which makes the first
// recorded call. The later call counts build on that one.
class TestConfirmedAppointmentView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Names the view class and the operation whose calls belong to it; callers check for null
    // before using the view.
    ConfirmedAppointmentView* openList() {
        return openAppointmentList<ConfirmedAppointmentView>(*t, "GetDailyConfirmedAppointment");
    }

private slots:
    void init() { t = startAppointmentApp(); }
    void cleanup() { t.reset(); }

    void defaultWindow_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The window runs from the day before today to the day after. 1 March 2024 gives 29
        // February to 2 March, so both the leap day and the month's end are crossed.
        QTest::newRow("1 March of a leap year") << QDate(2024, 3, 1) << "02/29/2024"
                                                << "03/02/2024";
        QTest::newRow("new year's day") << QDate(2025, 1, 1) << "12/31/2024"
                                        << "01/02/2025";
    }
    void defaultWindow() {
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Set before the screen opens, since the dates are checked in its first call. At 23:30 a
        // time shifted forward by an hour would already fall on the next day and show in the
        // dates.
        ScreenClock::setNow(QDateTime(today, QTime(23, 30)));
        QVERIFY(openList());
        const QVariantList args = t->calls("GetDailyConfirmedAppointment").first().arguments;
        QCOMPARE(args.value(1).toString(), from);
        QCOMPARE(args.value(2).toString(), to);
    }

    void wireOrderAndMarks() {
        auto* view = openList();
        QVERIFY(view);
        QCOMPARE(view->title(), "Confirmed Appointments");
        const QVariantList args = t->calls("GetDailyConfirmedAppointment").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(3).toList(), QVariantList({1, 2, 3}));
        // The fourth index is what btnShowAll changes: false on opening, true in the second call
        // below.
        QCOMPARE(args.value(4), QVariant(false));
        QCOMPARE(args.value(5), QVariant(false));
        // Pages are counted from 1.
        QCOMPARE(field(args.value(6), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(6), "PageSize").toInt(), 10);
        QTest::mouseClick(view->findChild<QPushButton*>("btnShowAll"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetDailyConfirmedAppointment", 2));
        QCOMPARE(t->calls("GetDailyConfirmedAppointment").last().arguments.value(4),
                 QVariant(true));
        // The row is tapped only after the reload, because a list still loading may replace its
        // rows under the tap.
        QTRY_VERIFY(!view->paging()->isLoading());
        QVERIFY(view->paging()->rows()->length() > 0);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "chkSelected"));
        // The bar with btnMark shows up once a row is ticked.
        QTRY_VERIFY(view->findChild<QWidget*>("markBar")->isVisible());
        t->app->screenshot("ConfirmedAppointmentView-marking");
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls("UpdateConfirmedAppointmentReviewStatus"));
        const QVariantList mark =
            t->calls("UpdateConfirmedAppointmentReviewStatus").first().arguments;
        QCOMPARE(mark.value(0).toInt(), 54);
        // Only the one ticked row is sent, and the flag after it is true.
        QCOMPARE(mark.value(1).toList().size(), 1);
        QCOMPARE(mark.value(2), QVariant(true));
        // Marking makes the list load again: opening was the first call, btnShowAll the second.
        QVERIFY(t->waitForCalls("GetDailyConfirmedAppointment", 3));
    }

    void rowsShowTheStartDateAndNoAction() {
        auto* view = openList();
        QVERIFY(view);
        QVERIFY(view->paging()->rows()->length() > 0);
        const Record row = Record::from(view->paging()->rows()->getItemAt(0));
        // TheDate is the value a row displays its date from, and here it must equal StartDate.
        QCOMPARE(row.value("TheDate").toString(), row.value("StartDate").toString());
        Row* shown = dashboardtest::rowComponent<Row>(view->list(), 0);
        QVERIFY(shown);
        QVERIFY(!shown->findChild<QPushButton*>("btnAction"));
        t->app->screenshot("ConfirmedAppointmentView");
    }

    void returningWithoutAnAnswerAsksNothing() {
        auto* view = openList();
        QVERIFY(view);
        // Covers the list with an empty view that returns no result, then uncovers it again.
        t->app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        QTest::qWait(100);
        // Still the single call from opening, for the list as well as for the doctors; the pause
        // before gave a late one time to appear.
        QCOMPARE(t->calls("GetDailyConfirmedAppointment").size(), 1);
        QCOMPARE(t->calls("GetAllDoctor").size(), 1);
    }
};

QTEST_MAIN(TestConfirmedAppointmentView)
#include "tst_ConfirmedAppointmentView.moc"
