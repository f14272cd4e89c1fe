/*
 * Tests three screens about a hospital's review sites: the paged reviews of one site, the sync
 * status of the sites, and the links for claiming a business. Each test builds its own
 * RecordTestApp, pushes a screen, waits for the answers and then checks the rows shown and the
 * calls recorded. Hospital 54 is the usual one; a test selects 55 for no sites or 56 for sites
 * without reviews before it pushes the screen. Scripts and faults, too, have to be set before the
 * action whose request they should meet. The list of opened views outlives a test and is emptied
 * after it.
 */
#include "../../record/RecordTestApp.h"
#include "helper/component/Chooser.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/rating/StarRating.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "toolkit/AsyncImage.h"
#include "view/halverns/review/ClaimYourBusinessView.h"
#include "view/halverns/review/HospitalSyncStatus.h"
#include "view/halverns/review/ReviewDetails.h"
#include "view/halverns/review/ReviewSourceLoad.h"
#include "view/halverns/review/ReviewSources.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString Service = QStringLiteral("HalvernsHospitalReview");

// Builds one site as the server would send it. A site with running set shows "Synchronizing now"
// in the status list instead of its last sync.
QVariant source(int id, const QString& code, const QString& name, const QString& home = {},
                bool running = false) {
    return RecordTestApp::record({{"SourceId", id},
                                  {"CodeName", code},
                                  {"DisplayName", name},
                                  {"HomePage", home},
                                  {"IsRunning", running}});
}

// The page is the seventh argument of GetReviewComments. Were it absent, value() would give a
// default PaginationVo and not fail.
PaginationVo pageOf(const GatewayCall& call) {
    return call.arguments.value(6).value<PaginationVo>();
}

// Events run before the maximum is read, so that it counts rows just added, and again afterwards
// so that the list can react to the new position.
void scrollToEnd(toolkit::ListView* list) {
    QCoreApplication::processEvents();
    list->setVerticalScrollPosition(list->maxScrollPosition());
    QCoreApplication::processEvents();
}

// The texts of the labels of a list's row, by objectName.
QString rowText(toolkit::ListView* list, int index, const char* label) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* row = list->rendererAt(index);
    auto* found = row ? row->findChild<QLabel*>(QString::fromLatin1(label)) : nullptr;
    // A row or label that isn't there gives a text no label has, so the comparison fails with a
    // readable message instead of a crash.
    return found ? found->text() : QStringLiteral("<none>");
}

// Finds a child widget of a row by type and objectName, or null if there is no such row or child.
// The widget belongs to its row and must not be deleted by the caller.
template <typename T> T* rowPart(toolkit::ListView* list, int index, const char* name) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* row = list->rendererAt(index);
    return row ? row->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Chooses an entry through the popup as a user would. If the popup does not come, QTRY_VERIFY
// leaves only this helper, and the calling test goes on to its next line.
void pick(MultiSelectComponent* picker, int index) {
    picker->openPicker();
    QTRY_VERIFY(Chooser::chooser);
    FrameTestApp::tapRow(Chooser::chooser->list(), index);
}
} // namespace

// Unlike the drill-down tests, these run without a fixed clock, so the sync texts are compared
// only by their beginning.
class TestReviewLists : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test and each data row, even a failed one, so no recorded view is carried
    // into the next.
    void cleanup() { opened.clear(); }

    // The site has 45 reviews, which arrive as pages of 20, 20 and 5.
    void reviewDetailsFromTheMenuPagesTwentyAtATime() {
        RecordTestApp app;
        auto* screen = app.app->push<ReviewDetails>();
        QCOMPARE(screen->title(), "Review Details");
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 20);
        QCOMPARE(screen->currentState(), "default");
        // The first site, the picker on its prompt.
        QCOMPARE(screen->cmbMenu()->selectedIndex(), -1);
        QCOMPARE(screen->cmbMenu()->text(), "Choose a review site");
        // selectedItem() gives the first site although the picker's index is -1, so the screen can
        // load without a choice having been made.
        QCOMPARE(ReviewSources::field(screen->selectedItem(), "CodeName").toString(), "localguide");
        const GatewayCall first = app.calls("GetReviewComments").first();
        // The hospital's key comes first, then the SourceId of the site.
        QCOMPARE(first.arguments.mid(0, 6), (QVariantList{54, 1, false, false, false, false}));
        QCOMPARE(pageOf(first).PageIndex, 1);
        QCOMPARE(pageOf(first).PageSize, 20);
        QCOMPARE(app.calls("GetSynchLogData").first().arguments, (QVariantList{54, 1}));
        QVERIFY(screen->syncLabel()->isVisible());
        QVERIFY(screen->syncLabel()->text().startsWith("Synchronized "));
        QCOMPARE(rowText(screen->list(), 0, "lblAuthor"), "A. B.");
        QCOMPARE(rowText(screen->list(), 0, "lblComment"), "Wonderful care for our dog.");
        auto* stars = rowPart<StarRating>(screen->list(), 0, "clientRate");
        QVERIFY(stars);
        QCOMPARE(stars->StarRatingValue(), 5);
        // The stars are disabled, so that a tap can't change the rating of a review.
        QVERIFY(!stars->isEnabled());
        app.app->screenshot("ReviewDetails");

        scrollToEnd(screen->list());
        // The second page is added below the first: 20 + 20 rows.
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 40);
        QCOMPARE(pageOf(app.calls("GetReviewComments").last()).PageIndex, 2);
        scrollToEnd(screen->list());
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 45);
        // The last page is in: the end asks nothing more.
        scrollToEnd(screen->list());
        // Leaves time for a fourth request to show up before the calls are counted; pages 1 to 3
        // account for the three expected.
        QTest::qWait(200);
        QCOMPARE(app.calls("GetReviewComments").size(), 3);
        // Further pages come without the sync log.
        QCOMPARE(app.calls("GetSynchLogData").size(), 1);
    }

    void reviewDetailsPickStartsTheSiteAtPageOne() {
        RecordTestApp app;
        auto* screen = app.app->push<ReviewDetails>();
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 20);
        // A second page is loaded first, so that a page number carried over to the next site would
        // be noticed.
        scrollToEnd(screen->list());
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 40);
        pick(screen->cmbMenu(), 1);
        // The 3 rows replace the 40 of the site before; added to them they would make 43.
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 3);
        QCOMPARE(screen->cmbMenu()->text(), "Pet Board");
        const GatewayCall last = app.calls("GetReviewComments").last();
        // The request carries the SourceId 2 and not the picker's index, which is 1.
        QCOMPARE(last.arguments.value(1).toInt(), 2);
        QCOMPARE(pageOf(last).PageIndex, 1);
        QCOMPARE(app.calls("GetSynchLogData").last().arguments, (QVariantList{54, 2}));
        // The same site picked again loads again.
        const int before = app.calls("GetReviewComments").size();
        pick(screen->cmbMenu(), 1);
        // The row count would be 3 before and after, so only a further call can prove the second
        // load.
        QVERIFY(app.waitForCalls("GetReviewComments", before + 1));
    }

    // The picker's index and the number of rows together tell which site was loaded: 3 rows for
    // the second site, 20 for the first page of the first.
    void reviewDetailsOpenedFromASyncRow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("rows");
        QTest::newRow("listed") << "petboard" << 1 << 3;
        // An unknown code falls back to the first site and selects it in the picker, whereas
        // opening from the menu leaves the picker on its prompt.
        QTest::newRow("no longer listed") << "gone" << 0 << 20;
    }
    void reviewDetailsOpenedFromASyncRow() {
        QFETCH(QString, code);
        QFETCH(int, shown);
        QFETCH(int, rows);
        RecordTestApp app;
        // The view is pushed by name with a record, so its class must be registered under that
        // name first.
        toolkit::ViewRegistry::add<ReviewDetails>(QStringLiteral("ReviewDetails"));
        // A push by name does not return the concrete type, hence the cast, which gives null for
        // another class.
        auto* screen = qobject_cast<ReviewDetails*>(app.app->navigator()->pushView(
            QStringLiteral("ReviewDetails"), RecordTestApp::record({{"CodeName", code}})));
        QVERIFY(screen);
        QTRY_COMPARE(screen->list()->dataProvider()->length(), rows);
        QCOMPARE(screen->cmbMenu()->selectedIndex(), shown);
        QCOMPARE(screen->cmbMenu()->text(), shown == 1 ? "Pet Board" : "Local Guide");
    }

    void reviewDetailsWithoutSites() {
        RecordTestApp app;
        // Set before the push, because the screen starts loading when it is opened.
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        auto* screen = app.app->push<ReviewDetails>();
        QTRY_COMPARE(screen->currentState(), "no_data");
        QCOMPARE(screen->findChild<QLabel*>("noData")->text(),
                 "This hospital has no review sites.");
        // Without a site there is no SourceId to ask reviews for, so that request must not be sent
        // at all.
        QVERIFY(app.calls("GetReviewComments").isEmpty());
    }

    void reviewDetailsOfAHospitalWithoutReviews() {
        RecordTestApp app;
        ModelLocator::getInstance()->setHOSPITAL_KEY(56);
        auto* screen = app.app->push<ReviewDetails>();
        QVERIFY(app.waitForCalls("GetReviewComments"));
        // The list is empty both before and after the answer, so the end of loading is what has to
        // be waited for.
        QTRY_VERIFY(!screen->paging()->isLoading());
        QCOMPARE(app.calls("GetReviewComments").first().arguments.mid(0, 2), (QVariantList{56, 1}));
        QCOMPARE(screen->list()->dataProvider()->length(), 0);
        // The other site has none either, and nothing further is asked.
        pick(screen->cmbMenu(), 1);
        QVERIFY(app.waitForCalls("GetReviewComments", 2));
        QTRY_VERIFY(!screen->paging()->isLoading());
        QCOMPARE(screen->cmbMenu()->text(), "Pet Board");
        QCOMPARE(screen->list()->dataProvider()->length(), 0);
        // An empty first page counts as the last one: reaching the end of the list must not ask
        // for page 2.
        scrollToEnd(screen->list());
        QTest::qWait(200);
        QCOMPARE(app.calls("GetReviewComments").size(), 2);
    }

    void reviewDetailsDropsAPageOfASiteNoLongerPicked() {
        RecordTestApp app;
        auto* screen = app.app->push<ReviewDetails>();
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 20);
        // Page 2 of the first site answers late; meanwhile the second site is picked.
        for (const QString& path : AmfGateway::paths())
            app.fixture->server().injectFault(path, StandinFault::delay(600, 1));
        scrollToEnd(screen->list());
        // The request for page 2 must have been sent before the other site is picked, so that the
        // single delay is spent on it and not on the new site's page.
        QVERIFY(app.waitForCalls("GetReviewComments", 2));
        pick(screen->cmbMenu(), 1);
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 3);
        // Waits beyond the 600 ms delay, so that the old page has arrived and could have done its
        // harm.
        QTest::qWait(900);
        // Had the late page been added, there would be more than 3 rows; the SourceId below also
        // shows that the rows belong to the picked site.
        QCOMPARE(screen->list()->dataProvider()->length(), 3);
        QCOMPARE(
            ReviewSources::field(screen->list()->dataProvider()->getItemAt(0), "SourceId").toInt(),
            2);
    }

    void reviewDetailsFailureEndsTheBusyStateAndRetries() {
        RecordTestApp app;
        for (const QString& path : AmfGateway::paths())
            app.fixture->server().injectFault(path, StandinFault::amfFault(1));
        auto* screen = app.app->push<ReviewDetails>();
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().startsWith("Loading the review sites"));
        // After a failure the screen must have left its loading state, or the user could not go
        // on.
        QVERIFY(screen->currentState() != "loading");
        auto* retry = screen->findChild<QPushButton*>("btnRetry");
        QTRY_VERIFY(retry && retry->isVisible());
        // The alert is closed first, so that the click can reach the button behind it.
        FrameTestApp::answerAlert();
        QTest::mouseClick(retry, Qt::LeftButton);
        // The fault was set for one answer only, so the retry succeeds without clearing anything.
        QTRY_COMPARE(screen->list()->dataProvider()->length(), 20);
    }

    void reviewDetailsLeftWhileLoadingLeavesNoBusyStrip() {
        RecordTestApp app;
        // Gives popView() a screen to return to.
        app.app->push<HospitalSyncStatus>();
        // Given without a count, the delay holds for all further requests until clearFaults() is
        // called.
        for (const QString& path : AmfGateway::paths())
            app.fixture->server().injectFault(path, StandinFault::delay(800));
        QVERIFY(app.app->navigator()->pushView<ReviewDetails>());
        // Once the reviews have been asked for, their delayed answer is still outstanding, and
        // this is the moment at which the screen is left.
        QVERIFY(app.waitForCalls("GetReviewComments"));
        QVERIFY(LoaderMessage::strip());
        app.app->navigator()->popView();
        QCoreApplication::processEvents();
        // The strip has to go with the screen and not only when the answer arrives.
        QVERIFY(!LoaderMessage::strip());
        app.fixture->server().clearFaults();
    }

    void syncStatusOrdersByCodeAndLinksToTheReviews() {
        RecordTestApp app;
        // The sites come as 3, 1, 2, so the sorted order below can't be the server's by chance.
        // The summaries and the sync log are not scripted here.
        app.script(Service, "GetVetReviewSources", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariantList{
                source(3, "tailtalk", "Tail Talk"), source(1, "localguide", "Local Guide"),
                source(2, "petboard", "Pet Board", {}, true)});
        });
        // Opening ReviewDetails from a row is recorded in the list of opened views, with its name
        // and data.
        registerTargets({"ReviewDetails"});
        auto* screen = app.app->push<HospitalSyncStatus>();
        QCOMPARE(screen->title(), "Review Sync Status");
        // The rows appear once sites, summaries and sync log have all been answered.
        QTRY_COMPARE(screen->dataSource()->length(), 3);
        QCOMPARE(FrameTestApp::rowTexts(screen->list(), "CodeName"),
                 (QStringList{"localguide", "petboard", "tailtalk"}));
        // Where ReviewDetails sends the id of one site with the sync log request, both requests
        // here send 0, and their answers serve the whole list.
        QCOMPARE(app.calls("GetObjectReviews").first().arguments, (QVariantList{54, 0}));
        QCOMPARE(app.calls("GetSynchLogData").first().arguments, (QVariantList{54, 0}));
        QCOMPARE(rowText(screen->list(), 0, "lblTotals"), "45 reviews, average 4.6");
        QCOMPARE(rowText(screen->list(), 1, "lblSync"), "Synchronizing now");
        // No summary: 0 reviews and no yellow star; the stars only show.
        QCOMPARE(rowText(screen->list(), 2, "lblTotals"), "0 reviews, average 0");
        // Looks up the third site, which was added by the script and has no summary.
        auto* stars = rowPart<StarRating>(screen->list(), 2, "averageRate");
        QCOMPARE(stars->StarRatingValue(), 0);
        QVERIFY(!stars->isEnabled());
        // A site without a summary can still have a sync time, as the two come from different
        // answers.
        QVERIFY(rowText(screen->list(), 2, "lblSync").startsWith("Synchronized "));
        app.app->screenshot("HospitalSyncStatus");

        auto* link = rowPart<QPushButton>(screen->list(), 1, "lnkReviewDetail");
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().name, "ReviewDetails");
        // The row hands over its record, and CodeName is the field by which ReviewDetails finds
        // the site to open.
        QCOMPARE(ReviewSources::field(opened.first().data, "CodeName").toString(), "petboard");
        opened.clear();
    }

    void syncStatusWithoutSites() {
        RecordTestApp app;
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        auto* screen = app.app->push<HospitalSyncStatus>();
        // The list has no rows before the answer either, so its length can't tell when loading is
        // over.
        QTRY_VERIFY(!screen->load()->isLoading());
        QCOMPARE(screen->dataSource()->length(), 0);
        QVERIFY(screen->findChild<QLabel*>("noData")->isVisible());
    }

    // An unreachable or broken logo file costs the logos and colours, not the list.
    void syncStatusWithoutTheLogoFile_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("unreachable") << 404;
        // The status 0 is no HTTP code here; it selects the garbage body in the test below.
        QTest::newRow("garbage") << 0;
    }
    void syncStatusWithoutTheLogoFile() {
        QFETCH(int, status);
        RecordTestApp app;
        // The fault is bound to the path of the logo file alone, so the gateway calls for the
        // sites still succeed.
        app.fixture->server().injectFault("/halverns/logosyncreviews.xml",
                                          status ? StandinFault::httpStatus(status)
                                                 : StandinFault::garbageBody());
        auto* screen = app.app->push<HospitalSyncStatus>();
        QTRY_COMPARE(screen->dataSource()->length(), 3);
        QVERIFY(!Alert::alert || !Alert::alert->isVisible());
        // The field is not set at all, which differs from being set to an empty text.
        QVERIFY(!ReviewSources::field(screen->dataSource()->getItemAt(0), "logo").isValid());
    }

    // A refused load (IsSuccess false) fails the join like a fault.
    void syncStatusRefusedLoadSaysSo_data() {
        // The three requests behind the status list, refused one at a time while the other two are
        // answered.
        QTest::addColumn<QString>("operation");
        QTest::newRow("sources") << "GetVetReviewSources";
        QTest::newRow("summaries") << "GetObjectReviews";
        QTest::newRow("sync log") << "GetSynchLogData";
    }
    void syncStatusRefusedLoadSaysSo() {
        QFETCH(QString, operation);
        RecordTestApp app;
        app.script(Service, operation, [](const GatewayCall&) {
            return RecordTestApp::envelope({}, false, "Not now");
        });
        auto* screen = app.app->push<HospitalSyncStatus>();
        QTRY_VERIFY(Alert::alert && Alert::alert->isVisible());
        // The server's own message has to reach the user.
        QVERIFY(Alert::alert->text().contains("Not now"));
        // The rows are held back as a whole: even when only the sync log is refused, the sites
        // already received are not shown.
        QCOMPARE(screen->dataSource()->length(), 0);
        QVERIFY(screen->findChild<QPushButton*>("btnRetry")->isVisible());
    }

    void syncStatusFailureRetries_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("fault") << 0;
        QTest::newRow("refused") << 1;
        QTest::newRow("http error") << 2;
    }
    void syncStatusFailureRetries() {
        QFETCH(int, kind);
        // The same course must follow from three kinds of failure: a fault from the gateway, an
        // answer that reports no success, and HTTP status 500.
        const StandinFault fault = kind == 0   ? StandinFault::amfFault(1)
                                   : kind == 1 ? StandinFault::notSuccess(1)
                                               : StandinFault::httpStatus(500, 1);
        RecordTestApp app;
        for (const QString& path : AmfGateway::paths())
            app.fixture->server().injectFault(path, fault);
        auto* screen = app.app->push<HospitalSyncStatus>();
        QTRY_VERIFY(Alert::alert && Alert::alert->isVisible());
        QCOMPARE(Alert::alert->title(), "Error");
        QCOMPARE(screen->dataSource()->length(), 0);
        auto* retry = screen->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisible());
        FrameTestApp::answerAlert();
        // The fault was set on each gateway path, and one not used up yet would hit the retry.
        app.fixture->server().clearFaults();
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(screen->dataSource()->length(), 3);
        // Retry is offered only after a failure, so a good load has to hide it again.
        QVERIFY(!retry->isVisible());
    }

    void claimListsSitesInServerOrderWithTheirLinks() {
        RecordTestApp app;
        // One site for each kind of home page: an address without a scheme, a full one, an empty
        // one, and one whose scheme is not a web scheme. The third code holds a blank and a slash
        // to test how it is put into an address.
        app.script(Service, "GetVetReviewSources", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariantList{
                source(2, "petboard", "Pet Board", "www.petboard.example.com"),
                source(1, "localguide", "Local Guide", "http://localguide.example.com"),
                source(3, "tail talk/x", "Tail Talk", ""),
                source(4, "bad", "Bad", "javascript:alert(1)")});
        });
        auto* screen = app.app->push<ClaimYourBusinessView>();
        QCOMPARE(screen->title(), "Claim Your Business");
        QTRY_COMPARE(screen->dataSource()->length(), 4);
        QCOMPARE(screen->currentState(), "default");
        // The server's order is kept here, whereas the sync status sorts by code.
        QCOMPARE(FrameTestApp::rowTexts(screen->list(), "CodeName"),
                 (QStringList{"petboard", "localguide", "tail talk/x", "bad"}));
        // This screen needs neither ratings nor sync times and must not ask for them.
        QVERIFY(app.calls("GetObjectReviews").isEmpty());
        QVERIFY(app.calls("GetSynchLogData").isEmpty());
        const QString base = app.fixture->server().baseAddress();
        auto* logo = rowPart<toolkit::AsyncImage>(screen->list(), 0, "sourceLogo");
        QCOMPARE(logo->source(), base + "/halverns/images/reviews/board.png");
        // The picture is loaded in the background, so it may arrive after the row.
        QTRY_VERIFY(!logo->image().isNull());
        // Not in the logo file: no picture, links still there.
        QCOMPARE(rowPart<toolkit::AsyncImage>(screen->list(), 2, "sourceLogo")->source(), "");
        app.app->screenshot("ClaimYourBusinessView");

        const struct {
            int row;
            const char* link;
            QString opened;
        } taps[] = {
            {0, "lnkHomePage", "http://www.petboard.example.com"},
            {1, "lnkHomePage", "http://localguide.example.com"},
            {1, "lnkClaimHelp", base + "/orvx/Reputation_Management/localguide.html"},
            // The code stays one path segment.
            {2, "lnkClaimHelp",
             QUrl(base + "/orvx/Reputation_Management/tail%20talk%2Fx.html").toString()},
        };
        for (const auto& tap : taps) {
            // This list belongs to the app and holds web addresses; the one emptied in cleanup()
            // holds views. Emptied before each tap, it must then contain exactly the one address.
            app.opened.clear();
            auto* link = rowPart<QPushButton>(screen->list(), tap.row, tap.link);
            QVERIFY(link && link->isEnabled());
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(app.opened, QStringList{tap.opened});
        }
        // No home page, or one that is no web address: no link.
        QVERIFY(!rowPart<QPushButton>(screen->list(), 2, "lnkHomePage")->isEnabled());
        QVERIFY(!rowPart<QPushButton>(screen->list(), 3, "lnkHomePage")->isEnabled());
    }

    void claimWithoutSitesShowsTheNotice() {
        RecordTestApp app;
        ModelLocator::getInstance()->setHOSPITAL_KEY(55);
        auto* screen = app.app->push<ClaimYourBusinessView>();
        // This screen has a state of its own for an empty list, in which the notice is shown.
        QTRY_COMPARE(screen->currentState(), "no_data");
        QVERIFY(screen->findChild<QLabel*>("noData")->isVisible());
    }
};

// Supplies main(), which runs the private slots as tests. The moc file follows because the class
// with Q_OBJECT is declared in this source file.
QTEST_MAIN(TestReviewLists)
#include "tst_ReviewLists.moc"
