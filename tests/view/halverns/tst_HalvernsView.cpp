/*
 * Pushes HalvernsView into a test application and checks its rows, the count beside each row and
 * the screen that a tap opens. init() gives each test its own StandinSession, whose gateway
 * answers by itself or with answers the test adds before the push. The view first shows what
 * HalvernsModel holds, then asks GetDashboardData for the lab count and, once that is accepted,
 * GetDashboardInfoStats for the other counters. Some badges add up several of these values, so the
 * expected numbers differ from the ones put in.
 */
#include "../FrameTestApp.h"
#include "StandinSession.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "model/HalvernsModel.h"
#include "platform/remoting/Fault.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewRegistry.h"
#include "view/apptools/MenuRows.h"
#include "view/halverns/HalvernsView.h"
#include "view/more/MenuRowRenderer.h"
#include "vo/PaginationParam.h"
#include "vo/dashboard/DashboardParamDto.h"

#include <QLabel>

namespace {

// Answers are registered by service name and operation: GetDashboardInfoStats belongs to this
// name, GetDashboardData to the next one.
const QString CountsSource = QStringLiteral("Halverns.Services.ApplicationToolService.ServiceBack");
const QString ReportSource =
    QStringLiteral("Orv.VeDuzovServices.Controllers.Activity.TelumaReportService");

// The order is the one on screen, and positions in it are used elsewhere: counts() returns its
// values in this order, and the tap test uses 1 for "Health Log" and 3 for "Client Access".
const QStringList AllRows{"Client Messages",    "Health Log",        "Survey",
                          "Client Access",      "Maintenance Tasks", "Reports",
                          "Postcard Management"};

// A refusal is still a normal answer that arrives, with IsSuccess false and a message; a transport
// failure is modelled separately by a Fault.
QVariant envelope(bool success, const QVariant& result) {
    Record answer;
    answer.set("IsSuccess", success);
    answer.set("Result", result);
    answer.set("Message", success ? QString() : QStringLiteral("refused"));
    return QVariant::fromValue(answer);
}

// The one row carries the same tab name that the view sends in its query.
QVariant labCount(int count) {
    Record row;
    row.set("TabName", "Unassociatedvevadiz");
    row.set("Count", count);
    return envelope(true, QVariantList{QVariant::fromValue(row)});
}

// The two fixed ones show up in the sums: counters(9) with a lab count of 4 gives 10 on the first
// badge and 5 on the fifth. The record is bare, as the model holds it; as an answer it has to be
// wrapped by envelope().
QVariant counters(int messages) {
    Record counts;
    counts.set("NewMessagesCount", messages);
    counts.set("NewRequestCount", 1);
    counts.set("InvalidEmailFormatCount", 1);
    return QVariant::fromValue(counts);
}

// A hidden badge reads as "0", and so does a row that has no renderer. isVisibleTo(row) asks
// whether the badge is hidden within its row, so the result does not depend on the window being
// shown.
QStringList counts(HalvernsView* view) {
    QStringList shown;
    for (int i = 0; i < view->listMenu()->length(); ++i) {
        auto* row = qobject_cast<MenuRowRenderer*>(view->list()->rendererAt(i));
        shown << (row && row->count()->isVisibleTo(row) ? row->count()->text()
                                                        : QStringLiteral("0"));
    }
    return shown;
}

} // namespace

class TestHalvernsView : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Created before any view, since the view sends its requests through this session; a
        // failed check here keeps the test function from running.
        m_standin = std::make_unique<StandinSession>();
        QVERIFY(m_standin->isRunning());
        m_standin->user()->setMemberId(812);
        m_standin->user()->setisSuperUser(true);
    }
    void cleanup() {
        // Views waiting for deletion are destroyed while the session still exists; resetting the
        // session first would let them outlive it.
        FrameTestApp::flushDeletes();
        MenuRows::setPermissionCheck({});
        m_standin.reset();
    }

    void superUserSeesEveryAreaWithItsCounts() {
        FrameTestApp app;
        auto* view = app.push<HalvernsView>();
        QCOMPARE(view->title(), "Halverns");
        // The list is compared as a whole, so the More button has to be there and has to be the
        // only item.
        QCOMPARE(view->navigationContent(), QList<QWidget*>{view->btnMore()});
        QCOMPARE(FrameTestApp::rowTexts(view->list()), AllRows);
        // Nothing held yet: every badge starts at 0.
        QCOMPARE(counts(view), QStringList(7, "0"));
        // The stand-in's counters, counted from its lists, with its 21 unassociated lab
        // results in the maintenance sum; client access counts its 47 locked users and 24
        // pending failed logins.
        QTRY_COMPARE(counts(view), QStringList({"9", "14", "0", "71", "111", "0", "48"}));
        // The lab count is stored on its own as well as being added to a badge: of the 111 shown
        // for maintenance, 21 come from here and 90 from the counters.
        QCOMPARE(ModelLocator::getInstance()->HALVERN()->countUnassociatedLab(), 21);
        app.screenshot("HalvernsView");

        const AmfGateway& gateway = AmfGateway::of(m_standin->server());
        // The badges have already changed at this point, so both requests have been answered and
        // the gateway's record of calls can be read without waiting.
        const QList<GatewayCall> lab = gateway.callsOf("GetDashboardData");
        QCOMPARE(lab.size(), 1);
        // The first argument is a list of queries, although the view puts a single one into it.
        const QVariantList queries = lab.first().arguments.value(0).toList();
        QCOMPARE(queries.size(), 1);
        // Checked before the conversion because value() gives a default object when the type does
        // not fit, and the comparisons below would then fail with misleading values.
        QVERIFY(queries.first().canConvert<DashboardParamDto>());
        const auto query = queries.first().value<DashboardParamDto>();
        QCOMPARE(query.HospitalId, 54);
        QCOMPARE(query.Username, "jdoe");
        // 812 is the id that init() gave the user, so the query has to be built from the current
        // user's data.
        QCOMPARE(query.UserId, 812);
        QCOMPARE(query.Duration, 7);
        QCOMPARE(query.TabName, "Unassociatedvevadiz");
        QCOMPARE(query.AllStatus, false);
        QCOMPARE(query.IncludeDataObject, false);
        QCOMPARE(query.StartDate, QString());
        QCOMPARE(query.OnReviewed, false);
        // The pagination travels as a variant inside the query, so it is unpacked to its own type
        // before it is compared.
        QCOMPARE(query.Pagination.value<PaginationParam>(), (PaginationParam{1, 10}));
        const QList<GatewayCall> stats = gateway.callsOf("GetDashboardInfoStats");
        QCOMPARE(stats.size(), 1);
        // This operation takes the bare hospital id, the same 54 as in the query above, and not a
        // query object.
        QCOMPARE(stats.first().arguments.value(0).toInt(), 54);
    }

    void aMemberSeesTheAreasOfItsKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << QStringList() << QStringList();
        // The keys are given in the opposite order to the expected rows: the menu's own order
        // counts, not the order of the keys.
        QTest::newRow("two") << QStringList({"zrpa.Reports", "zrpa.Health_Log"})
                             << QStringList({"Health Log", "Reports"});
        QTest::newRow("postcards") << QStringList{"zrpa.Postcard_Management_On_Halverns"}
                                   << QStringList{"Postcard Management"};
    }
    void aMemberSeesTheAreasOfItsKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, shown);
        // init() has made the user a super user, yet the rows follow the keys: an installed check
        // takes precedence over that flag.
        MenuRows::setPermissionCheck([keys](const QString& key) { return keys.contains(key); });
        FrameTestApp app;
        auto* view = app.push<HalvernsView>();
        QCOMPARE(FrameTestApp::rowTexts(view->list()), shown);
    }

    void heldCountersShowAtOnceAndFollowReplacements() {
        HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
        // Both held values are set before the push, so the first comparison can be made without
        // waiting for any answer.
        halvern->setdashboardInfoCount(counters(9));
        halvern->setcountUnassociatedLab(4);
        AmfGateway& gateway = AmfGateway::of(m_standin->server());
        // Also registered before the push, because the view sends its requests when it opens.
        gateway.addResult(ReportSource, "GetDashboardData", labCount(6));
        gateway.addResult(CountsSource, "GetDashboardInfoStats", envelope(true, counters(2)));
        FrameTestApp app;
        auto* view = app.push<HalvernsView>();
        // Held values: 9 messages and 1 request give 10, and a lab count of 4 plus 1 gives 5.
        QCOMPARE(counts(view), QStringList({"10", "0", "0", "0", "5", "0", "0"}));
        // After both answers, 2 plus 1 gives 3 and 6 plus 1 gives 7. The wait is needed because
        // the answers come through the event loop.
        QTRY_COMPARE(counts(view), QStringList({"3", "0", "0", "0", "7", "0", "0"}));
        // Another screen replaces the record: the badges follow, with the stored lab count.
        halvern->setdashboardInfoCount(counters(20));
        // 20 plus 1 gives 21 at once, without a request. The 7 stays because the lab count of 6 is
        // still in the model.
        QCOMPARE(counts(view), QStringList({"21", "0", "0", "0", "7", "0", "0"}));
    }

    // countersAsked is the number of calls expected for the second request, and lab is the count
    // the model should hold afterwards; shown lists the badges.
    void failedOrEmptyAnswersKeepTheCounts_data() {
        QTest::addColumn<QVariant>("labAnswer");
        QTest::addColumn<QVariant>("countersAnswer");
        QTest::addColumn<int>("countersAsked");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("lab");
        const QVariant fault = QVariant::fromValue(Fault{"Server.Error", "down", {}, {}, {}});
        const QStringList held{"10", "0", "0", "0", "5", "0", "0"};
        // A lab answer that is refused ends the chain: the counters are not asked for, so their
        // answer is left invalid, and the held 4 and its badges stay.
        QTest::newRow("lab refused")
            << envelope(false, QVariantList{}) << QVariant() << 0 << held << 4;
        QTest::newRow("lab fault") << fault << QVariant() << 0 << held << 4;
        // An accepted but empty list is a real zero, not a failure. 0 is stored, the counters are
        // asked for, and the badges become 2 plus 1 and 0 plus 1.
        QTest::newRow("lab empty") << envelope(true, QVariantList{}) << envelope(true, counters(2))
                                   << 1 << QStringList({"3", "0", "0", "0", "1", "0", "0"}) << 0;
        // The new lab count of 1 is stored, yet the fifth badge still reads 5: storing the lab
        // count alone does not redraw the badges, they change with the counters.
        QTest::newRow("counters refused")
            << labCount(1) << envelope(false, QVariant()) << 1 << held << 1;
        QTest::newRow("counters fault") << labCount(1) << fault << 1 << held << 1;
    }
    void failedOrEmptyAnswersKeepTheCounts() {
        QFETCH(QVariant, labAnswer);
        QFETCH(QVariant, countersAnswer);
        QFETCH(int, countersAsked);
        QFETCH(QStringList, shown);
        QFETCH(int, lab);
        HalvernsModel* halvern = ModelLocator::getInstance()->HALVERN();
        halvern->setdashboardInfoCount(counters(9));
        halvern->setcountUnassociatedLab(4);
        AmfGateway& gateway = AmfGateway::of(m_standin->server());
        // A handler is used instead of a fixed result so that an envelope and a Fault can be
        // returned in the same way.
        gateway.addOperation(ReportSource, "GetDashboardData",
                             [labAnswer](const GatewayCall&) { return labAnswer; });
        if (countersAnswer.isValid())
            gateway.addOperation(CountsSource, "GetDashboardInfoStats",
                                 [countersAnswer](const GatewayCall&) { return countersAnswer; });
        FrameTestApp app;
        auto* view = app.push<HalvernsView>();
        QTRY_COMPARE(gateway.callsOf("GetDashboardData").size(), 1);
        QTRY_COMPARE(gateway.callsOf("GetDashboardInfoStats").size(), countersAsked);
        // When no call is expected, the wait above is satisfied at once. The pause gives an
        // unwanted second request time to appear before the number is compared again.
        QTest::qWait(100);
        QCOMPARE(gateway.callsOf("GetDashboardInfoStats").size(), countersAsked);
        QCOMPARE(halvern->countUnassociatedLab(), lab);
        QCOMPARE(counts(view), shown);
        // The held record stays unless new counters arrived.
        if (countersAsked == 0 || lab == 1)
            QCOMPARE(Record::from(halvern->dashboardInfoCount()).value("NewMessagesCount"),
                     QVariant(9));
        // A failed load is silent on this screen: the old counts stay and no alert opens.
        QVERIFY(!Alert::alert);
    }

    void aTapOpensTheAreaByName() {
        QStringList opened;
        // The practice health log, not the patient's own of the same class name.
        toolkit::ViewRegistry::add("halverns.HealthLog", [&opened] {
            opened << "halverns.HealthLog";
            auto* view = new toolkit::View;
            view->setTitle("HealthLog");
            return view;
        });
        FrameTestApp app;
        auto* view = app.push<HalvernsView>();
        // Row 1 is "Health Log" in the full list, which init() makes visible by the super user
        // flag.
        FrameTestApp::tapRow(view->list(), 1);
        QCOMPARE(opened, QStringList{"halverns.HealthLog"});
        // The registered function refers to the local list, so it must leave the registry before
        // the list goes out of scope.
        toolkit::ViewRegistry::remove("halverns.HealthLog");

        // An area not in this build yet says so and leaves the menu shown.
        auto* again = app.push<HalvernsView>(1);
        // Takes away whatever may be registered, so that the tap on row 3, "Client Access", meets
        // a name with no view behind it.
        toolkit::ViewRegistry::remove("ClientAccessView");
        FrameTestApp::tapRow(again->list(), 3);
        QVERIFY(Alert::alert);
        // The second menu lives in navigator 1, because the first navigator now shows the health
        // log.
        QCOMPARE(app.navigator(1)->activeView(), again);
        // Closes the alert, since the failure test above expects that none is left.
        FrameTestApp::answerAlert();
    }

private:
    std::unique_ptr<StandinSession> m_standin;
};

QTEST_MAIN(TestHalvernsView)
#include "tst_HalvernsView.moc"
