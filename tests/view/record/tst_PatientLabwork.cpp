#include "OpenedScreens.h"
#include "PatientSectionTest.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "view/record/petinfo/labwork/Labwork.h"
#include "view/record/petinfo/labwork/LabworkMenuView.h"
#include "vo/PaginationParam.h"

using patienttest::pageReply;
using patienttest::patientSection;
using patienttest::record;
using patienttest::scrollToEnd;
using patienttest::tapListRow;

namespace {
QVariant test(int id, const QString& ordered) {
    return record({{"TestId", id},
                   {"HospitalId", 54},
                   {"PetId", 9201},
                   {"TestName", QString("Test %1").arg(id)},
                   {"OrderReceived", ordered},
                   {"LabCodeName", "VetConnect"}});
}

QVariantList idsOf(LazyArrayCollection* rows) {
    QVariantList ids;
    for (int i = 0; i < rows->length(); ++i)
        ids << Record::from(rows->getItemAt(i)).value("TestId");
    return ids;
}

QVariant withOwner() {
    Record section = Record::from(patientSection());
    section.set("clientInfo", record({{"HospitalId", 54}, {"ClientId", 101}}));
    return QVariant::fromValue(section);
}
} // namespace

class TestPatientLabwork : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    void scriptTests(AmfGateway::Handler answer) {
        app->gateway().addOperation(ServicesModule::sourceOf("VevadizService"),
                                    "GetTestByAssociatedPet", std::move(answer));
    }
    int listCalls() { return int(app->calls("GetTestByAssociatedPet").size()); }

private slots:
    void init() {
        app = patienttest::startApp();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { patienttest::stopApp(app); }

    void theMenuOpensBothChoicesWithTheSameObject() {
        ScreenStandIn::registerAs("Labwork");
        ScreenStandIn::registerAs("PetRadiologyView");
        const QVariant section = withOwner();
        auto* menu = patienttest::openOver<LabworkMenuView>(*app, section);
        QStringList labels;
        for (const QVariant& row : menu->list()->dataProvider()->toList())
            labels << Record::from(row).value("label").toString();
        QCOMPARE(labels, (QStringList{"Labwork", "Radiology"}));
        app->screenshot("labwork_menu");
        for (int row : {0, 1}) {
            // The menu is built anew when it is uncovered.
            menu = qobject_cast<LabworkMenuView*>(app->navigator()->activeView());
            QVERIFY(menu);
            tapListRow(menu->list(), row);
            QTRY_COMPARE(openedScreens().size(), row + 1);
            QCOMPARE(Record::from(openedScreens().last().data), Record::from(section));
            app->navigator()->popView();
            QTest::qWait(50);
        }
        QCOMPARE(openedScreens().first().name, "Labwork");
        QCOMPARE(openedScreens().last().name, "PetRadiologyView");
    }

    void testsAreListedNewestFirstByDayOnly() {
        scriptTests([](const GatewayCall&) {
            return pageReply({test(1, "2026-03-02 08:00:00"), test(2, "2026-03-01 23:59:00"),
                              test(3, "2026-03-02 23:00:00"), test(4, "2025-12-31")},
                             1);
        });
        auto* view = patienttest::openOver<Labwork>(*app, withOwner());
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet"));
        const GatewayCall call = app->calls("GetTestByAssociatedPet").first();
        QCOMPARE(call.arguments.mid(0, 2), (QVariantList{54, 201}));
        QCOMPARE(call.arguments.value(2).value<PaginationParam>(), (PaginationParam{1, 10}));
        // A late order of one day comes after every order of the next; one day's keep their order.
        QTRY_COMPARE(idsOf(view->paging()->rows()), (QVariantList{1, 3, 2, 4}));
        const QVariantList all =
            Record::from(view->paging()->rows()->getItemAt(0)).value("allData").toList();
        QCOMPARE(all.size(), 4);
        app->screenshot("labwork");
    }

    void laterPagesJoinTheSortedList() {
        scriptTests([](const GatewayCall& call) {
            const int page = call.arguments.value(2).value<PaginationParam>().PageIndex;
            QVariantList rows;
            for (int i = 0; i < 10; ++i)
                rows << test(
                    page * 100 + i,
                    QDate(2026, 1, 1).addDays(page == 2 ? 100 + i : i).toString("yyyy-MM-dd"));
            return pageReply(rows, 3);
        });
        auto* view = patienttest::openOver<Labwork>(*app, withOwner());
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet", 2));
        QCOMPARE(
            app->calls("GetTestByAssociatedPet").at(1).arguments.value(2).value<PaginationParam>(),
            (PaginationParam{2, 10}));
        QTRY_VERIFY(view->paging()->rows()->length() >= 20);
        // Page 2's newer tests lead the whole list.
        QCOMPARE(idsOf(view->paging()->rows()).first(), QVariant(209));
    }

    void aPatientWithoutTestsShowsTheNotice() {
        scriptTests([](const GatewayCall&) { return pageReply({}, 1); });
        auto* view = patienttest::openOver<Labwork>(*app, withOwner());
        QTRY_COMPARE(view->currentState(), Labwork::NODATA);
        app->screenshot("labwork_no_data");
    }

    void returnsKeepThePatientAndNeverListATestTwice() {
        ScreenStandIn::registerAs("LabworkDetail");
        ScreenStandIn::registerAs("ClientRecord");
        auto* view = patienttest::openOver<Labwork>(*app, withOwner());
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        const int rows = view->paging()->rows()->length();

        tapListRow(view->list(), 0);
        QTRY_COMPARE(openedScreens().size(), 1);
        const Record opened = Record::from(openedScreens().first().data);
        QCOMPARE(opened.value("PetInfo").value<Record>().value("AnimalId"), QVariant(201));
        QCOMPARE(opened.value("ClientInfo").value<Record>().value("ClientId"), QVariant(101));
        QVERIFY(!opened.value("allData").toList().isEmpty());
        // Back from the result: nothing asked.
        app->navigator()->popView();
        QTest::qWait(100);
        QCOMPARE(listCalls(), 1);

        // Back from a client record, which hands back its own object: the same patient, page 1
        // afresh.
        auto* record =
            app->navigator()->pushView("ClientRecord", patienttest::record({{"clientId", 101}}));
        QVERIFY(record);
        record->setReturnObject(
            patienttest::record({{"clientId", 101}, {"reqRefresh", "noRefresh"}}));
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet", 2));
        const GatewayCall again = app->calls("GetTestByAssociatedPet").last();
        QCOMPARE(again.arguments.mid(0, 2), (QVariantList{54, 201}));
        QCOMPARE(again.arguments.value(2).value<PaginationParam>().PageIndex, 1);
        QTRY_COMPARE(view->paging()->rows()->length(), rows);
        QCOMPARE(Record::from(view->pet()).value("petId"), QVariant(201));
    }
};

QTEST_MAIN(TestPatientLabwork)
#include "tst_PatientLabwork.moc"
