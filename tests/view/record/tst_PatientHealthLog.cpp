/*
 * Opens the patient's health log screen in a running test app and checks both the requests it
 * sends and the rows it then shows. A new app is started for each test. Answers are scripted
 * before the screen is opened, because opening it already asks for the list. From there a test
 * waits for the recorded call, reads the rows through the screen's paging controller, and acts on
 * them by tapping rows or pressing buttons. Request counts tell a reload from a list that was left
 * alone.
 */
#include "../dashboard/DashboardTestSupport.h"
#include "OpenedScreens.h"
#include "PatientSectionTest.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "view/halverns/healthlog/HealthLogRendererComp.h"
#include "view/record/petinfo/healthlog/HealthLog.h"

using dashboardtest::field;
using patienttest::pageReply;
using patienttest::press;
using patienttest::record;
using patienttest::tapListRow;

namespace {
// Positions in the argument list of GetAnimalHealthLogByRange, counted from 0. The order matters:
// mid(Hospital, 4) relies on Hospital to Flag being neighbours.
enum Argument { Hospital, Animal, Status, Flag, Start, End, Page };

// Id and Status are the fields that vary. The fixed hospital 54 and animal 201 agree with
// patientRecord.
QVariant entry(int id, const QString& status) {
    return record({{"Id", id},
                   {"Status", status},
                   {"LogDate", "06/14/2026"},
                   {"LogTime", "08:15 AM"},
                   {"HospitalId", 54},
                   {"ClientId", 101},
                   {"ClientName", "Anna Berg"},
                   {"AnimalId", 201},
                   {"AnimalName", "Rex"}});
}

QVariant patientRecord() {
    return record({{"HospitalId", 54}, {"AnimalId", 201}, {"Name", "Rex"}});
}

// Keeps the row order, so comparing the result checks the sorting as well as which rows are there.
QVariantList idsOf(LazyArrayCollection* rows) {
    QVariantList ids;
    for (int i = 0; i < rows->length(); ++i)
        ids << Record::from(rows->getItemAt(i)).value("Id");
    return ids;
}
} // namespace

class TestPatientHealthLog : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Answers every list request with the same rows, whatever status or dates it asks for. The
    // rows are captured by value because the handler runs after this function has returned.
    void scriptEntries(const QVariantList& rows, int pageCount = 1) {
        app->script("HalvernsScheduleService", "GetAnimalHealthLogByRange",
                    [rows, pageCount](const GatewayCall&) { return pageReply(rows, pageCount); });
    }
    petinfo::HealthLog* open() {
        return patienttest::openOver<petinfo::HealthLog>(*app, patientRecord());
    }
    // Includes the request made by opening the screen. The cast gives QCOMPARE the same type on
    // both sides.
    int listCalls() { return int(app->calls("GetAnimalHealthLogByRange").size()); }

private slots:
    void init() {
        app = patienttest::startApp();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { patienttest::stopApp(app); }

    void asksForThePatientItWasOpenedWith_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The range ends on the day after today: 15 June gives 06/16/2026, while the start stays
        // on the first of the month.
        QTest::newRow("mid month") << QDate(2026, 6, 15) << "06/01/2026"
                                   << "06/16/2026";
        // The month's last day is in the range too.
        QTest::newRow("last of the month") << QDate(2026, 6, 30) << "06/01/2026"
                                           << "07/01/2026";
    }
    void asksForThePatientItWasOpenedWith() {
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // Set before the screen opens, since the dates of its first request are worked out from
        // this clock.
        ScreenClock::setNow(QDateTime(today, QTime(10, 0)));
        // Another patient opened above must not change whose entries are listed.
        ModelLocator::getInstance()->setpetInfo(record({{"AnimalId", 999}, {"HospitalId", 7}}));
        ModelLocator::getInstance()->setHOSPITAL_KEY(54);
        open();
        QVERIFY(app->waitForCalls("GetAnimalHealthLogByRange"));
        const QVariantList arguments = app->calls("GetAnimalHealthLogByRange").first().arguments;
        QCOMPARE(arguments.mid(Hospital, 4), (QVariantList{54, 201, "Pending", true}));
        QCOMPARE(arguments.value(Start).toString(), start);
        QCOMPARE(arguments.value(End).toString(), end);
        QCOMPARE(field(arguments.value(Page), "PageIndex").toInt(), 1);
        QCOMPARE(field(arguments.value(Page), "PageSize").toInt(), 20);
    }

    void reviewedEntriesShowOnlyWithTheToggle() {
        scriptEntries({entry(1, "Pending"), entry(2, "Reviewed"), entry(3, "Pending")});
        auto* view = open();
        // The scripted answer holds all three entries, so entry 2 is missing because the screen
        // filters it out. After the toggle the same answer shows all three.
        QTRY_COMPARE(idsOf(view->paging()->rows()), (QVariantList{1, 3}));
        app->screenshot("health_log");
        press(view, "btShow");
        QVERIFY(app->waitForCalls("GetAnimalHealthLogByRange", 2));
        QTRY_COMPARE(idsOf(view->paging()->rows()), (QVariantList{1, 2, 3}));
    }

    void ticksShowTheStripAndMarksReloadPageOne() {
        scriptEntries({entry(1, "Pending"), entry(3, "Pending")});
        auto* view = open();
        QTRY_COMPARE(view->paging()->rows()->length(), 2);
        auto* strip = view->findChild<QWidget*>("btContainer");
        QVERIFY(!strip->isVisible());
        // Index 1 is the second row, entry 3, which is why the update below must carry the id 3
        // alone.
        QVERIFY((dashboardtest::tapPart<halverns::HealthLogRendererComp>(view->list(), 1,
                                                                         "checkStatus")));
        QVERIFY(strip->isVisible());
        app->screenshot("health_log_strip");
        press(view, "btnMark");
        QVERIFY(app->waitForCalls("UpdateHealthLogStatus"));
        QCOMPARE(app->calls("UpdateHealthLogStatus").first().arguments,
                 (QVariantList{54, QVariantList{3}, "Reviewed"}));
        QVERIFY(app->waitForCalls("GetAnimalHealthLogByRange", 2));
    }

    void theEntryScreensReturnDecidesTheReload_data() {
        QTest::addColumn<QString>("handedBack");
        QTest::addColumn<int>("calls");
        // Opening the screen is the first call, so 2 means one reload and 1 means none.
        QTest::newRow("load") << "load" << 2;
        QTest::newRow("noLoad") << "noLoad" << 1;
    }
    void theEntryScreensReturnDecidesTheReload() {
        QFETCH(QString, handedBack);
        QFETCH(int, calls);
        // Registered before the tap, so that the row opens a ScreenStandIn under this name.
        ScreenStandIn::registerAs("HealthLogDetail");
        scriptEntries({entry(1, "Pending")});
        auto* view = open();
        QTRY_COMPARE(view->paging()->rows()->length(), 1);
        tapListRow(view->list(), 0);
        QTRY_COMPARE(openedScreens().size(), 1);
        QCOMPARE(Record::from(openedScreens().first().data).value("Id"), QVariant(1));
        // Has to be set before popView, while the entry's screen is still the active one.
        app->navigator()->activeView()->setReturnObject(handedBack);
        app->navigator()->popView();
        // A fixed wait, because "noLoad" expects no call to wait for: it gives an unwanted reload
        // time to show up.
        QTest::qWait(200);
        QCOMPARE(listCalls(), calls);
    }
};

QTEST_MAIN(TestPatientHealthLog)
#include "tst_PatientHealthLog.moc"
