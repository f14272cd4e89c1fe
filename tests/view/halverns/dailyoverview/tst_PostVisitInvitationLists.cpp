// CTest cases: defaultWindow wireArgumentsAndMenu rowActionFillsTheListsOwnRow
// marksReloadPageOneFromTheServer composerReturnKeepsTheRows noTemplateOpensNothing
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/GalleryTestApp.h"
#include "../../record/RecordTestApp.h"
#include "AppointmentSamples.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/ScreenClock.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/sendReview/SendReviewView.h"
#include "view/halverns/dailyoverview/sendSurvey/SendSurveyView.h"

#include <QAction>
#include <QPushButton>

using dashboardtest::field;
using emailconfirmation::MarkOperation;
using emailconfirmation::Page;
using Row = AppointmentRowComponent;

class TestPostVisitInvitationLists : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RecordTestApp> t;

    // Returns the common base, so the cases need not know which list they have. The kind is chosen
    // only here.
    PostVisitInvitationList* openList(bool survey) {
        if (survey)
            return openAppointmentList<SendSurveyView>(*t, Page);
        return openAppointmentList<SendReviewView>(*t, Page);
    }

private slots:
    void init() { t = startAppointmentApp(); }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        t.reset();
    }

    void defaultWindow_data() {
        QTest::addColumn<bool>("survey");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The window starts five days before today and includes today. From 2 March 2024 the way
        // back passes 29 February and ends on the 26th; in a year without that day it would end on
        // the 25th.
        QTest::newRow("review, 2 March of a leap year")
            << false << QDate(2024, 3, 2) << "02/26/2024"
            << "03/02/2024";
        // Five days before 3 January 2025 is 29 December 2024, so month and year change together.
        QTest::newRow("survey, across the year's end") << true << QDate(2025, 1, 3) << "12/29/2024"
                                                       << "01/03/2025";
    }
    void defaultWindow() {
        QFETCH(bool, survey);
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The clock has to be set before the list opens, because its first request already carries
        // the dates. Half past eleven at night shows that a late hour does not push the window to
        // the next day.
        ScreenClock::setNow(QDateTime(today, QTime(23, 30)));
        QVERIFY(openList(survey));
        const QVariantList args = t->calls(Page).first().arguments;
        QCOMPARE(args.value(1).toString(), from);
        QCOMPARE(args.value(2).toString(), to);
    }

    void wireArgumentsAndMenu_data() {
        QTest::addColumn<bool>("survey");
        QTest::addColumn<QString>("title");
        QTest::newRow("review") << false << "Send a Review";
        QTest::newRow("survey") << true << "Send a Survey";
    }
    void wireArgumentsAndMenu() {
        QFETCH(bool, survey);
        QFETCH(QString, title);
        auto* view = openList(survey);
        QVERIFY(view);
        QCOMPARE(view->title(), title);
        // remove changes title itself, so the comparison with the view's title has to come first.
        // The picture's name becomes, for example, SendaReviewView.
        t->app->screenshot(title.remove(' ') + "View");
        const QVariantList args = t->calls(Page).first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.value(3).toList(), QVariantList({1, 2, 3}));
        QCOMPARE(args.value(4), QVariant(false));
        QCOMPARE(args.value(5), QVariant(false));
        // Paging starts at 1, not 0, with ten rows to a page.
        QCOMPARE(field(args.value(6), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(6), "PageSize").toInt(), 10);
        // Show all changes the second flag only.
        QTest::mouseClick(view->findChild<QPushButton*>("btnShowAll"), Qt::LeftButton);
        // Waits for the second request, so that last() below is the one made by the button and not
        // the opening one.
        QVERIFY(t->waitForCalls(Page, 2));
        QCOMPARE(t->calls(Page).last().arguments.value(4), QVariant(false));
        QCOMPARE(t->calls(Page).last().arguments.value(5), QVariant(true));
        // A row shows its start time alone, however long the visit.
        QTRY_VERIFY(!view->paging()->isLoading());
        // The reviewed appointments come too.
        QCOMPARE(view->paging()->rows()->length(), 4);
        QVERIFY(dashboardtest::fieldOfEach(view->paging()->rows()->toList(), "HasReviewed")
                    .contains(QVariant(true)));
        const Record first = Record::from(view->paging()->rows()->getItemAt(0));
        // Rex's check-up with Dr. Hale, tomorrow at 8:00.
        QCOMPARE(first.value("TheDate").toString(), "8:00 AM");
        // The visit does have a length, which proves that the end time was left out of TheDate and
        // not merely missing.
        QVERIFY(first.value("EndDateObject").toDateTime() >
                first.value("StartDateObject").toDateTime());
        // Doctor filter, switch hospital, search, about and log out.
        QStringList items;
        // Only actions whose object name ends in "Item" belong to the menu. Others in the view are
        // passed over, and the comparison then checks the order as well.
        for (QAction* action : view->findChildren<QAction*>())
            if (action->objectName().endsWith("Item"))
                items << action->objectName();
        QCOMPARE(items, QStringList({"doctorFilterItem", "selectHospitalItem", "searchItem",
                                     "aboutItem", "logoutItem"}));
    }

    void rowActionFillsTheListsOwnRow_data() {
        QTest::addColumn<bool>("survey");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        // The template's client and hospital placeholders are filled by the list. The one for the
        // links stays, because the links are made only when the composer sends.
        QTest::newRow("review")
            << false << "Review"
            << "<p>Dear Anna Berg, please review Riverside Animal Hospital: &lt;review site "
               "links&gt; Anna Berg.</p>";
        QTest::newRow("survey") << true << "Survey"
                                << "<p>Dear Anna Berg, how was Rex's visit to Riverside Animal "
                                   "Hospital?</p><p>&lt;survey links&gt;</p><p>Rex thanks "
                                   "you.</p>";
    }
    void rowActionFillsTheListsOwnRow() {
        QFETCH(bool, survey);
        QFETCH(QString, type);
        QFETCH(QString, message);
        // Both kinds open the same target, SendSurvey. The row's isSendSurvey tells the composer
        // which of the two it is.
        registerTargets({"SendSurvey"});
        auto* view = openList(survey);
        QVERIFY(view);
        // The row is taken before the tap, to compare it afterwards with what the composer was
        // given.
        const QVariant listed = view->paging()->rows()->getItemAt(0);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        // The target opens only after the template and the hospital have been fetched, so this has
        // to wait.
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(t->calls("GetMessageTemplatesByType").first().arguments, QVariantList({54, type}));
        QCOMPARE(t->calls("GetHospitalInformation").last().arguments, QVariantList({54}));
        const Record handed = Record::from(opened.first().data);
        // The composer gets the list's own row and not a copy. Message and subject are therefore
        // set on the row in the list too.
        QVERIFY(handed == Record::from(listed));
        QCOMPARE(handed.value("Message").toString(), message);
        QCOMPARE(handed.value("subject").toString(),
                 "Riverside Animal Hospital needs your feedback!");
        QCOMPARE(handed.value("isSendSurvey").toBool(), survey);
        // Filling the row must leave the fields from the shaping in place, such as the end date.
        QVERIFY(handed.value("EndDateObject").toDateTime().isValid());
    }

    void marksReloadPageOneFromTheServer() {
        auto* view = openList(false);
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "chkSelected"));
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 2, "chkSelected"));
        // The ids are read before the button is pressed, because the reload replaces the rows.
        const QVariantList ids{Record::from(view->paging()->rows()->getItemAt(0)).value("Id"),
                               Record::from(view->paging()->rows()->getItemAt(2)).value("Id")};
        QTRY_VERIFY(!view->paging()->isLoading());
        QTRY_VERIFY(view->findChild<QWidget*>("markBar")->isVisible());
        t->app->screenshot("SendReviewView-marking");
        // Counts the page requests so far. As calls are numbered from 0, at(before) further down
        // is the first one made after the marking.
        const int before = t->calls(Page).size();
        QTest::mouseClick(view->findChild<QPushButton*>("btnUnmark"), Qt::LeftButton);
        QVERIFY(t->waitForCalls(MarkOperation));
        // The final false means unmark. The ids go out in row order, in one call for both rows.
        QCOMPARE(t->calls(MarkOperation).first().arguments, QVariantList({54, ids, false}));
        // Page 1 again, from the server and not the cache.
        QVERIFY(t->waitForCalls(Page, before + 1));
        const QVariantList again = t->calls(Page).at(before).arguments;
        QCOMPARE(field(again.value(6), "PageIndex").toInt(), 1);
        // The reload keeps the filter of the first request.
        QCOMPARE(again.value(3), t->calls(Page).first().arguments.value(3));
    }

    void composerReturnKeepsTheRows() {
        toolkit::ViewRegistry::add("SendSurvey", [] { return new ComposerStandIn; });
        auto* view = openList(true);
        QVERIFY(view);
        // Row 1 is selected but row 0 is opened, so the selection can be checked on a row the
        // composer has not touched.
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 1, "chkSelected"));
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        QTRY_VERIFY(dynamic_cast<ComposerStandIn*>(t->app->navigator()->activeView()));
        const int rows = view->paging()->rows()->length();
        // Goes back without a returned object, as when the user leaves the composer without
        // sending.
        t->app->navigator()->popView();
        QTRY_COMPARE(t->app->navigator()->activeView(), view);
        // Gives an unwanted reload time to show up. Without this pause the counts of 1 below would
        // hold even if one were about to start.
        QTest::qWait(100);
        QCOMPARE(t->calls("GetAllDoctor").size(), 1);
        QCOMPARE(t->calls(Page).size(), 1);
        QCOMPARE(view->paging()->rows()->length(), rows);
        // The selection lives in the row's record. A reload would have brought new records without
        // it.
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(1)).value("Selected").toBool());
    }

    void noTemplateOpensNothing() {
        registerTargets({"SendSurvey"});
        // The call succeeds with an empty list, so this is the case of a hospital without
        // templates and not of a failed request.
        t->script("SurveyBackendMessageServices", "GetMessageTemplatesByType",
                  [](const GatewayCall&) { return RecordTestApp::envelope(QVariantList{}); });
        auto* view = openList(false);
        QVERIFY(view);
        QVERIFY(dashboardtest::tapPart<Row>(view->list(), 0, "btnAction"));
        QTRY_VERIFY(Alert::alert);
        // Checked after the alert, when the tap has been dealt with. Before that the list of
        // opened views would be empty in any case.
        QVERIFY(opened.isEmpty());
    }
};

// Starts a QApplication and runs the slots of the class. The moc include below belongs to it, as
// the class is declared in this source file.
QTEST_MAIN(TestPostVisitInvitationLists)
#include "tst_PostVisitInvitationLists.moc"
