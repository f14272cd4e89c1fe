// CTest cases: rangePagingAndGo pullPerDensity rebuiltOnReturn sendAccess sendAccessFailures
#include "../../dashboard/DashboardTestSupport.h"
#include "../../record/RecordTestApp.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Density.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/PullRefreshGroup.h"
#include "view/halverns/dailyoverview/DailyOverviewCatalog.h"
#include "view/halverns/dailyoverview/DatedAppointmentList.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPhotoItemRenderer.h"
#include "view/halverns/dailyoverview/newclient/NewClientItemRenderer.h"

#include <QPushButton>

using dashboardtest::field;
using dashboardtest::pageIn;
using dashboardtest::settled;

namespace {
const QString NewClients = QStringLiteral("GetDailyAppointmentOnNewClient");
const QString NoPhoto = QStringLiteral("GetDailyAppointmentOnPatientNoPhoto");
} // namespace

// The new clients and the patients without a site photo: one dated list, rebuilt on return.
class TestDatedAppointmentLists : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // Returns as soon as the view is there and doesn't wait for rows; tests that need them call
    // settled() next.
    DatedAppointmentList* open(const QString& screen) {
        return t->openNamed<DatedAppointmentList>(screen);
    }
    // Runs pending events first, so a push or pop just made is done. Null while another kind of
    // view is on top.
    DatedAppointmentList* active() {
        QCoreApplication::processEvents();
        return qobject_cast<DatedAppointmentList*>(t->app->navigator()->activeView());
    }
    // Gives the view only once its first page of ten rows is in, so that callers can tap rows
    // straight away.
    DatedAppointmentList* openNewClients() {
        DatedAppointmentList* view = open("NewClientView");
        return view && settled(view, 10) ? view : nullptr;
    }

private slots:
    void init() {
        strandkit::GlobalTaskCache::clearAll();
        t = std::make_unique<RecordTestApp>();
        DailyOverviewCatalog::registerScreens();
    }
    void cleanup() {
        // Clock and density are static and outlast the app, so values set by one case would
        // otherwise reach the next.
        ScreenClock::reset();
        toolkit::Density::setDpi(0);
        t.reset();
    }

    void rangePagingAndGo_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("title");
        QTest::newRow("new clients")
            << "NewClientView" << NewClients << "New Clients With Appointments";
        QTest::newRow("without photo")
            << "ApptWithoutPotosView" << NoPhoto << "Appointments Without Photos";
    }
    void rangePagingAndGo() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(QString, title);
        // The default range starts five days before today and ends today. 3 January is chosen so
        // that the start falls into the previous year, on 29 December 2026.
        ScreenClock::setNow(QDateTime(QDate(2027, 1, 3), QTime(8, 0)));
        DatedAppointmentList* view = open(screen);
        QVERIFY(view);
        QCOMPARE(view->title(), title);
        QVERIFY(settled(view, 10));
        const QVariantList args = t->calls(operation).first().arguments;
        QCOMPARE(args.mid(0, 3), QVariantList({54, "12/29/2026", "01/03/2027"}));
        QCOMPARE(field(args.value(3), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(3), "PageSize").toInt(), 10);
        t->app->screenshot(screen);
        // The second page fills the list to 20 rows, and the third brings the last three.
        QVERIFY(pageIn(view, 20));
        QVERIFY(pageIn(view, 23));
        // After the short third page nothing more may be asked for, so the count has to stay at
        // three.
        QTest::qWait(100);
        QCOMPARE(t->calls(operation).size(), 3);

        // A picked start goes as the field shows it, the end as its default; Go replaces.
        view->windowBar()->startField()->setSelectedDate(QDateTime(QDate(2027, 1, 5), QTime(0, 0)));
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        // The start now lies after the end, yet both go out as they are, neither swapped nor
        // moved.
        QVERIFY(t->waitForCalls(operation, 4));
        // Ten rows again, not 33: the answer replaced the 23 already loaded.
        QVERIFY(settled(view, 10));
        QCOMPARE(t->calls(operation).last().arguments.mid(1, 2),
                 QVariantList({"01/05/2027", "01/03/2027"}));
    }

    void pullPerDensity_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("threshold");
        // The threshold is the dpi divided by 16: 160 gives 10, 240 gives 15 and 320 gives 20.
        QTest::newRow("160") << 160 << 10;
        QTest::newRow("240") << 240 << 15;
        QTest::newRow("320") << 320 << 20;
    }
    void pullPerDensity() {
        QFETCH(int, dpi);
        QFETCH(int, threshold);
        // Set before the view is opened, so that the whole screen is built at this density.
        toolkit::Density::setDpi(dpi);
        QCOMPARE(PullRefreshGroup::threshold(), threshold);
        DatedAppointmentList* view = openNewClients();
        QVERIFY(view);
        // With a second page loaded, the reload at the end can be told by the drop from 20 rows to
        // 10.
        QVERIFY(pageIn(view, 20));
        auto* pull = view->list()->findChild<PullRefreshGroup*>();
        QVERIFY(pull);
        // A pull short of h + 2t reloads nothing; past it page 1 replaces the list.
        view->list()->setVerticalScrollPosition(-(pull->height() + 2 * threshold - 2));
        QVERIFY(pull->isVisible());
        QCOMPARE(pull->message(), "Pull down to refresh...");
        // The list's release signal is sent by hand, since the scroll position was set without a
        // real drag.
        emit view->list()->released();
        QTest::qWait(100);
        // The two calls are the pages loaded so far. At 240 dpi the pull was h + 28, two short of
        // the h + 30 needed.
        QCOMPARE(t->calls(NewClients).size(), 2);
        // Two pixels beyond the limit, h + 32 at 240 dpi, and the message changes before the
        // release.
        view->list()->setVerticalScrollPosition(-(pull->height() + 2 * threshold + 2));
        QCOMPARE(pull->message(), "Release to refesh...");
        emit view->list()->released();
        QVERIFY(t->waitForCalls(NewClients, 3));
        QCOMPARE(field(t->calls(NewClients).last().arguments.value(3), "PageIndex").toInt(), 1);
        QVERIFY(settled(view, 10));
    }

    void rebuiltOnReturn() {
        // The row's link opens a view by this name, so an empty one is registered to receive it.
        // Only the data passed along is of interest.
        toolkit::ViewRegistry::add<toolkit::View>(QStringLiteral("PetInfo"));
        DatedAppointmentList* view = open("ApptWithoutPotosView");
        QVERIFY(settled(view, 10));
        QVERIFY(
            dashboardtest::tapPart<ApptWithoutPhotoItemRenderer>(view->list(), 0, "lblPatient"));
        QCoreApplication::processEvents();
        toolkit::View* pet = t->app->navigator()->activeView();
        QCOMPARE(Record::from(pet->data()).value("petId").toDouble(), 201.0);
        t->app->navigator()->popView();
        // A new screen: page 1 of the default range again.
        QTRY_VERIFY(active() != nullptr);
        // Fetched anew, because the view opened at the start is not the one now shown.
        DatedAppointmentList* again = active();
        QVERIFY(settled(again, 10));
        // One call from each of the two screens; the second starts at page 1 and doesn't resume an
        // earlier position.
        QCOMPARE(t->calls(NoPhoto).size(), 2);
        QCOMPARE(field(t->calls(NoPhoto).last().arguments.value(3), "PageIndex").toInt(), 1);
    }

    void sendAccess() {
        DatedAppointmentList* view = openNewClients();
        QVERIFY(view);
        // Kept from the row to compare with the record sent later.
        const Record first = Record::from(view->paging()->rows()->toList().first());
        QVERIFY(dashboardtest::tapPart<NewClientItemRenderer>(view->list(), 0, "btnSendAccess"));
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Confirmation");
        QCOMPARE(Alert::alert->text(),
                 "Are you sure you want to send Halverns access to current user?\nName: Anna "
                 "Berg\nAccess: anna.berg@example.com");
        // The question shows name and access name, but the key must stay out of it even though it
        // is sent.
        QVERIFY(!Alert::alert->text().contains(first.value("AccessKey").toString()));
        t->app->screenshot("NewClientView-confirmation");
        FrameTestApp::answerAlert("NO");
        QTest::qWait(100);
        // Answering NO ends the matter; the same button then has to ask again.
        QVERIFY(t->calls("SendHalvernsAccess").isEmpty());

        QVERIFY(dashboardtest::tapPart<NewClientItemRenderer>(view->list(), 0, "btnSendAccess"));
        FrameTestApp::answerAlert("YES");
        QVERIFY(t->waitForCalls("SendHalvernsAccess"));
        const QVariantList args = t->calls("SendHalvernsAccess").first().arguments;
        QCOMPARE(args.value(0).toInt(), 54);
        // The record travels inside a list, here with one entry, as the second argument.
        const QVariant access = args.value(1).toList().value(0);
        QCOMPARE(field(access, "Id").toInt(), 3101);
        QCOMPARE(field(access, "PMId").toInt(), 101);
        QCOMPARE(field(access, "AccessName").toString(), "anna.berg@example.com");
        QCOMPARE(field(access, "AccessKey"), first.value("AccessKey"));
        QCOMPARE(field(access, "FirstName").toString(), "Anna");
        QTRY_VERIFY(Alert::alert && Alert::alert->text() == "Halverns access sent successfully");
        // The loading strip has to be gone once the answer is in, after a failure as well as after
        // success.
        QVERIFY(!LoaderMessage::strip());
        // The mail link opens the address.
        QVERIFY(dashboardtest::tapPart<NewClientItemRenderer>(view->list(), 1, "lblAccess"));
        // Opened addresses are collected in t->opened, so no mail program starts.
        QCOMPARE(t->opened.value(0), "mailto:tom.keller@example.com");
    }

    void sendAccessFailures() {
        DatedAppointmentList* view = openNewClients();
        QVERIFY(view);
        // The call itself succeeds here, but its envelope reports a refusal. The server's text
        // must then appear unchanged as the alert.
        t->script("HalvernClientService", "SendHalvernsAccess", [](const GatewayCall&) {
            return RecordTestApp::envelope(false, false, "The client has no web-site account.");
        });
        QVERIFY(dashboardtest::tapPart<NewClientItemRenderer>(view->list(), 0, "btnSendAccess"));
        FrameTestApp::answerAlert("YES");
        QTRY_VERIFY(Alert::alert && Alert::alert->title() == "Error");
        QCOMPARE(Alert::alert->text(), "The client has no web-site account.");
        QVERIFY(!LoaderMessage::strip());
        FrameTestApp::answerAlert("OK");

        // This time the call itself fails. The alert may add words of its own, so only the fault
        // text within it is checked.
        t->scriptFault("HalvernClientService", "SendHalvernsAccess", "Mail server down");
        QVERIFY(dashboardtest::tapPart<NewClientItemRenderer>(view->list(), 0, "btnSendAccess"));
        FrameTestApp::answerAlert("YES");
        // The earlier alert was answered with OK, and the new text tells this failure from the
        // first.
        QTRY_VERIFY(Alert::alert && Alert::alert->text().contains("Mail server down"));
        QVERIFY(!LoaderMessage::strip());
    }
};

QTEST_MAIN(TestDatedAppointmentLists)
#include "tst_DatedAppointmentLists.moc"
