/*
 * Follows a patient's lab tests from the menu through the paged list to the result screen,
 * checking requests, sorting, picking, links and what a return from another screen does to the
 * list. Some tests script the list's answer to fix ids and dates; the others use the sample data,
 * where the tapped row decides which lab and accession the result screen works with. Requests are
 * recorded by the app, so a test acts, waits for the call count to grow and then compares
 * arguments and rows. Where no request is expected, a short fixed wait comes before the count.
 */
#include "ChooserTaps.h"
#include "OpenedScreens.h"
#include "PatientSectionTest.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "view/record/petinfo/labwork/LabDetailItemRenderer.h"
#include "view/record/petinfo/labwork/Labwork.h"
#include "view/record/petinfo/labwork/LabworkMenuView.h"
#include "view/search/SearchCatalog.h"
#include "view/search/labwork/LabworkDetail.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QPushButton>

using patienttest::fieldOfRows;
using patienttest::pageReply;
using patienttest::patientSection;
using patienttest::record;
using patienttest::scrollToEnd;
using patienttest::tapListRow;

namespace {
// PetId 9201 differs on purpose from the patient's AnimalId 201, so a mix-up of the two would
// show. The order time is passed as text and may lack a time of day.
QVariant test(int id, const QString& ordered) {
    return record({{"TestId", id},
                   {"HospitalId", 54},
                   {"PetId", 9201},
                   {"TestName", QString("Test %1").arg(id)},
                   {"OrderReceived", ordered},
                   {"LabCodeName", "VetConnect"}});
}

// Ids in the order of the rows, so a comparison covers sorting as well as content.
QVariantList idsOf(LazyArrayCollection* rows) {
    QVariantList ids;
    for (int i = 0; i < rows->length(); ++i)
        ids << Record::from(rows->getItemAt(i)).value("TestId");
    return ids;
}

// The bare owner: ids without name or phone, enough for the list and the menu. In loadedSection
// and openResult a bool parameter of the same name hides this function.
QVariant withOwner() {
    Record section = Record::from(patientSection());
    section.set("clientInfo", record({{"HospitalId", 54}, {"ClientId", 101}}));
    return QVariant::fromValue(section);
}

// The section as the patient record hands it once the patient, and maybe the owner, arrived.
QVariant loadedSection(bool withOwner) {
    Record section = Record::from(patientSection());
    // OwnerName is "A. Berg" while the owner's record spells out Anna Berg, so the name on the
    // result screen tells which of the two it came from.
    section.set("petInfo", record({{"HospitalId", 54},
                                   {"AnimalId", 201},
                                   {"ClientId", 101},
                                   {"OwnerId", 101},
                                   {"Name", "Rex"},
                                   {"OwnerName", "A. Berg"}}));
    // Without an owner the field is set to an empty variant, so it exists but holds no record.
    section.set("clientInfo", withOwner ? record({{"HospitalId", 54},
                                                  {"ClientId", 101},
                                                  {"ClientFirst", "Anna"},
                                                  {"ClientLast", "Berg"},
                                                  {"ClientArea", "217"},
                                                  {"ClientPhone", "5550101"}})
                                        : QVariant());
    return QVariant::fromValue(section);
}

// Takes the parameters in the order the screen holds them at this moment. Callers wait with
// QTRY_COMPARE when an answer may still be under way.
QStringList parameterNames(LabworkDetail* screen) {
    QStringList names;
    for (const QVariant& row : screen->dataList()->toList())
        names << Record::from(row).value("Name").toString();
    return names;
}

// isVisibleTo asks whether the widget would be seen with the screen shown, so the result does not
// depend on the window itself. A name that matches no child gives false.
bool shown(LabworkDetail* screen, const char* name) {
    auto* widget = screen->findChild<QWidget*>(name);
    return widget && widget->isVisibleTo(screen);
}
} // namespace

class TestPatientLabwork : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Call it before opening the list, which sends its first request on opening.
    void scriptTests(AmfGateway::Handler answer) {
        app->script("VevadizService", "GetTestByAssociatedPet", std::move(answer));
    }
    int listCalls() { return int(app->calls("GetTestByAssociatedPet").size()); }

    // Opens the patient's lab tests from the stand-in's sample data and taps one of page 1.
    LabworkDetail* openResult(int row, bool withOwner) {
        // The real result screen is registered here, not a ScreenStandIn. The function returns a
        // value, so the QTest macros, which leave with a plain return, cannot be used: a timeout
        // gives null, and callers must QVERIFY the pointer before using it.
        SearchCatalog::registerScreens();
        auto* view = patienttest::openOver<Labwork>(*app, loadedSection(withOwner));
        if (!QTest::qWaitFor([view] { return view->paging()->rows()->length() == 10; }, 5000))
            return nullptr;
        tapListRow(view->list(), row);
        // The cast gives null as long as the list is still the active view, so the same lambda
        // serves as the condition to wait for and as the result.
        auto opened = [this] {
            return qobject_cast<LabworkDetail*>(app->navigator()->activeView());
        };
        return QTest::qWaitFor([&opened] { return opened() != nullptr; }, 5000) ? opened()
                                                                                : nullptr;
    }

private slots:
    // A value out of its range says H or L beside its colour.
    void anOutOfRangeValueSaysHOrL_data() {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<QString>("shown");
        QTest::newRow("high") << "high"
                              << "240 H";
        QTest::newRow("low") << "low"
                             << "240 L";
        QTest::newRow("normal") << "normal"
                                << "240";
        // An empty flag is treated like "normal": the value stands without a letter.
        QTest::newRow("no flag") << ""
                                 << "240";
    }
    void anOutOfRangeValueSaysHOrL() {
        QFETCH(QString, stat);
        LabDetailItemRenderer row;
        // The renderer is filled directly, without a list or a request, since the letter depends
        // on the row's data alone.
        row.setData(record({{"Name", "ALT"}, {"ExactValue", "240"}, {"stat", stat}}));
        QTEST(row.findChild<QLabel*>("lblValue")->text(), "shown");
    }

    void init() {
        app = patienttest::startApp();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { patienttest::stopApp(app); }

    void theMenuOpensBothChoicesWithTheSameObject() {
        // Both targets are replaced before the menu opens, so a tap records the object handed over
        // without loading lab tests.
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
            // openedScreens keeps growing over both rounds: one entry after row 0, two after row
            // 1.
            QTRY_COMPARE(openedScreens().size(), row + 1);
            QCOMPARE(Record::from(openedScreens().last().data), Record::from(section));
            app->navigator()->popView();
            // Gives the uncovered menu time to be built again before the next round takes it from
            // the navigator.
            QTest::qWait(50);
        }
        QCOMPARE(openedScreens().first().name, "Labwork");
        QCOMPARE(openedScreens().last().name, "PetRadiologyView");
    }

    void testsAreListedNewestFirstByDayOnly() {
        scriptTests([](const GatewayCall&) {
            // Tests 1 and 3 share 2 March and keep the order of the answer although 3 is fifteen
            // hours later. Test 2, ordered at 23:59 the day before, follows them, and test 4 from
            // the year before comes last. It has a date without a time, which must sort as well.
            // The result is 1, 3, 2, 4.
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
        // Each row tapped hands the result screen its companions through allData. Here the first
        // row must know all four loaded tests.
        const QVariantList all =
            Record::from(view->paging()->rows()->getItemAt(0)).value("allData").toList();
        QCOMPARE(all.size(), 4);
        app->screenshot("labwork");
    }

    void laterPagesJoinTheSortedList() {
        scriptTests([](const GatewayCall& call) {
            // The rows depend on the page asked for. Page 1 gives tests 100 to 109 of 1 to 10
            // January, page 2 gives tests 200 to 209, a hundred days later, from 11 to 20 April.
            // The page count of 3 leaves more to fetch after each of the two.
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
        // Reaching the end of the list is what asks for the next page.
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet", 2));
        QCOMPARE(
            app->calls("GetTestByAssociatedPet").at(1).arguments.value(2).value<PaginationParam>(),
            (PaginationParam{2, 10}));
        // At least 20 and not exactly 20, because page 3 may have joined by now. Its tests are
        // from January again, so test 209 of 20 April leads the list either way.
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
        // No answer is scripted, so the list is filled with page 1 of the sample data.
        auto* view = patienttest::openOver<Labwork>(*app, withOwner());
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        const int rows = view->paging()->rows()->length();

        tapListRow(view->list(), 0);
        QTRY_COMPARE(openedScreens().size(), 1);
        const Record opened = Record::from(openedScreens().first().data);
        // The object handed to the result screen carries the patient, the owner and the loaded
        // tests next to the fields of the test itself.
        QCOMPARE(opened.value("PetInfo").value<Record>().value("AnimalId"), QVariant(201));
        QCOMPARE(opened.value("ClientInfo").value<Record>().value("ClientId"), QVariant(101));
        QVERIFY(!opened.value("allData").toList().isEmpty());
        // Back from the result: nothing asked.
        app->navigator()->popView();
        // No request is expected, so there is none to wait for. The pause lets a wrong one arrive
        // before the count is taken.
        QTest::qWait(100);
        QCOMPARE(listCalls(), 1);

        // Back from a client record, which hands back its own object: the same patient, page 1
        // afresh.
        auto* record =
            app->navigator()->pushView("ClientRecord", patienttest::record({{"clientId", 101}}));
        QVERIFY(record);
        // The local pointer called record hides the helper of that name, hence the qualified call.
        record->setReturnObject(
            patienttest::record({{"clientId", 101}, {"reqRefresh", "noRefresh"}}));
        // Lets pending events of the push run before the screen is taken off again.
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet", 2));
        const GatewayCall again = app->calls("GetTestByAssociatedPet").last();
        QCOMPARE(again.arguments.mid(0, 2), (QVariantList{54, 201}));
        QCOMPARE(again.arguments.value(2).value<PaginationParam>().PageIndex, 1);
        // The same length as before shows that page 1 replaced the old rows. Had it been added to
        // them, each test would be listed twice.
        QTRY_COMPARE(view->paging()->rows()->length(), rows);
        // The object handed back has a clientId but no patient, and must not displace the one the
        // list was opened with.
        QCOMPARE(Record::from(view->pet()).value("petId"), QVariant(201));
    }
    // Each case names the list row to tap, the test ids the picker must then offer, the position
    // of the tapped test among them and the review label.
    void theResultScreenOffersTheLoadedTestsOfItsLab_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QVariantList>("offered");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("reviewed");
        // Page 1 newest first: 501 503 (VetConnect A7000), 511 (Zoasis A7001), 520 (In-house),
        // 521 (VetConnect A7003), 522 (Zoasis A7004), 523 (In-house), 524, 525, 526.
        QTest::newRow("VetConnect, first of its accession")
            << 0 << QVariantList{501, 503} << 0 << "Not reviewed";
        // Row 1 is test 503. It shares accession A7000 with 501, so both are offered and the
        // picker starts at position 1.
        QTest::newRow("VetConnect, second of its accession")
            << 1 << QVariantList{501, 503} << 1 << "Not reviewed";
        // Row 4 is test 521. Tests 501 and 503 are from the same lab but from another accession,
        // so they are left out.
        QTest::newRow("VetConnect, alone in its accession")
            << 4 << QVariantList{521} << 0 << "Reviewed";
        // Row 2 is test 511. Test 522 is also from Zoasis, but its accession A7004 keeps it out.
        QTest::newRow("Zoasis, alone in its accession")
            << 2 << QVariantList{511} << 0 << "Reviewed";
        // Every loaded test of the lab whatever its accession; page 3's are not loaded.
        QTest::newRow("another lab") << 6 << QVariantList{520, 523, 525} << 1 << "Reviewed";
    }
    void theResultScreenOffersTheLoadedTestsOfItsLab() {
        QFETCH(int, row);
        QFETCH(QVariantList, offered);
        QFETCH(int, start);
        LabworkDetail* screen = openResult(row, true);
        QVERIFY(screen);
        // The tapped row as the screen received it. Most expectations below are read from it, so
        // they follow the sample data.
        const Record opened = Record::from(screen->data());
        QCOMPARE(fieldOfRows(screen->objectDetail(), "TestId"), offered);
        // The position counts within the offered tests, not within the list. Row 6 is test 523,
        // the second of 520, 523 and 525, so the start is 1.
        QCOMPARE(screen->indexSel(), start);
        QCOMPARE(screen->testPicker()->text(), opened.value("TestName").toString());
        QVERIFY(shown(screen, "cbTests"));
        QCOMPARE(screen->title(), opened.value("TestName").toString());
        QCOMPARE(screen->selectedDate(), opened.value("OrderReceived").toString());
        QTEST(screen->findChild<QLabel*>("lblReviewed")->text(), "reviewed");
        QCOMPARE(screen->isShowNoted(), opened.value("IsReviewed").toBool());
        // The results are asked for with the hospital, the TestId and the row's PetId 9201, not
        // with the patient's AnimalId 201.
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet"));
        QCOMPARE(app->calls("GetParamResultByTestAndPet").last().arguments,
                 (QVariantList{54, opened.value("TestId"), 9201}));
        // The offered tests are copies: the list's rows are not touched.
        QVERIFY(!Record::from(screen->objectDetail()->getItemAt(start))
                     .isSameObject(Record::from(screen->data())));
    }

    void pickingATestShowsItsResultsUnderItsName() {
        // Row 0 is test 501, the CBC, and the picker offers 501 and 503. Choosing index 1 below
        // therefore means 503, the chemistry panel.
        LabworkDetail* screen = openResult(0, true);
        QVERIFY(screen);
        QTRY_COMPARE(parameterNames(screen),
                     (QStringList{"WBC", "HCT", "PLT", "RBC", "Blood parasites"}));
        QTest::mouseClick(screen->testPicker()->imgCombo(), Qt::LeftButton);
        QTRY_VERIFY(Chooser::chooser);
        app->screenshot("lab_result_chooser");
        ChooserTaps::choose(1);
        // Compared without waiting: the name changes with the pick itself, while the rows need the
        // answer and are waited for further down.
        QCOMPARE(screen->title(), QString("Chemistry panel"));
        QCOMPARE(screen->testPicker()->text(), QString("Chemistry panel"));
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet", 2));
        QCOMPARE(app->calls("GetParamResultByTestAndPet").last().arguments,
                 (QVariantList{54, 503, 9201}));
        QTRY_COMPARE(parameterNames(screen), (QStringList{"ALT", "BUN"}));
        app->screenshot("lab_result_picked");

        // Two quick picks: the last one's name and rows stay.
        QTest::mouseClick(screen->testPicker()->imgCombo(), Qt::LeftButton);
        ChooserTaps::choose(0);
        QTest::mouseClick(screen->testPicker()->imgCombo(), Qt::LeftButton);
        ChooserTaps::choose(1);
        // Four requests in all: one from opening the screen, one from the first pick and two from
        // the quick picks.
        QVERIFY(app->waitForCalls("GetParamResultByTestAndPet", 4));
        // Leaves time for both answers. If the one for 501 were taken although 503 was picked
        // after it, its rows would show here.
        QTest::qWait(100);
        QCOMPARE(screen->title(), QString("Chemistry panel"));
        QCOMPARE(parameterNames(screen), (QStringList{"ALT", "BUN"}));
    }

    void aFailedPickKeepsTheRowsAndOffersATryAgain() {
        // The handler reads this flag by reference at each call, so changing it in the middle of
        // the test decides how the next request ends.
        bool failing = false;
        const QVariant rows503 = pageReply({record({{"Order", 1},
                                                    {"Name", "ALT"},
                                                    {"ExactValue", "240"},
                                                    {"MinimumValue", "10"},
                                                    {"MaximumValue", "100"}})});
        // While failing is set, a call is answered with a fault. Otherwise 503 gives one ALT row
        // and another test gives one WBC row, so the parameter name tells whose rows are shown.
        app->gateway().addOperation(
            ServicesModule::sourceOf("VevadizService"), "GetParamResultByTestAndPet",
            [&failing, rows503](const GatewayCall& call) {
                if (failing)
                    return QVariant::fromValue(Fault::make("Server.Error", "Server down"));
                if (call.arguments.value(1).toInt() == 503)
                    return rows503;
                return pageReply({record({{"Order", 1}, {"Name", "WBC"}, {"ExactValue", "8"}})});
            });
        LabworkDetail* screen = openResult(0, true);
        QVERIFY(screen);
        // The rows of test 501 must be there before failing is switched on, or there would be
        // nothing for the failed pick to keep.
        QTRY_COMPARE(parameterNames(screen), QStringList{"WBC"});
        failing = true;
        QTest::mouseClick(screen->testPicker()->imgCombo(), Qt::LeftButton);
        ChooserTaps::choose(1);
        QVERIFY(GalleryTestApp::waitForAlert());
        QVERIFY(Alert::alert->text().contains("lab results"));
        // The alert is closed first so that it does not stand over the retry button pressed below.
        GalleryTestApp::closeAlerts();
        // The picked test is named; the rows of the one before stay until its own arrive.
        QCOMPARE(screen->title(), QString("Chemistry panel"));
        QCOMPARE(parameterNames(screen), QStringList{"WBC"});
        auto* retry = screen->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry && retry->isVisibleTo(screen));
        failing = false;
        // Trying again must ask for the picked test 503, not for 501, whose rows are still on the
        // screen.
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(parameterNames(screen), QStringList{"ALT"});
        QCOMPARE(app->calls("GetParamResultByTestAndPet").last().arguments.value(1), QVariant(503));
        QVERIFY(!retry->isVisibleTo(screen));
    }

    void theLinksOpenTheRecordsAndThePhone_data() {
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("phone");
        // The name is built from the first and last name of the owner's record, the phone from
        // area 217 and number 5550101 joined by a hyphen. Without that record the patient's
        // OwnerName is used.
        QTest::newRow("owner loaded") << true << "Anna Berg"
                                      << "217-5550101";
        // Opened from the family list: no owner record, so no phone.
        QTest::newRow("no owner record") << false << "A. Berg"
                                         << "";
    }
    void theLinksOpenTheRecordsAndThePhone() {
        QFETCH(bool, withOwner);
        QFETCH(QString, phone);
        ScreenStandIn::registerAs("PetInfo");
        ScreenStandIn::registerAs("ClientRecord");
        // Takes in the addresses the screen opens, so it has to exist before the phone is pressed.
        OpenedLinks urls;
        LabworkDetail* screen = openResult(0, withOwner);
        QVERIFY(screen);
        QCOMPARE(screen->findChild<QPushButton*>("lblPatient")->text(), QString("Rex"));
        QTEST(screen->findChild<QPushButton*>("lblClient")->text(), "client");
        // The phone label and its icon come and go together, depending on whether there is a
        // number.
        QCOMPARE(shown(screen, "lblTelp"), !phone.isEmpty());
        QCOMPARE(shown(screen, "imgPhone"), !phone.isEmpty());
        if (!phone.isEmpty()) {
            patienttest::press(screen, "lblTelp");
            patienttest::press(screen, "imgPhone");
            // Two equal entries, since the label and the icon each open the number once.
            QCOMPARE(urls.addresses(), (QStringList{"tel:" + phone, "tel:" + phone}));
        }

        // A picked test is forgotten once a record was opened over the screen.
        QTest::mouseClick(screen->testPicker()->imgCombo(), Qt::LeftButton);
        ChooserTaps::choose(1);
        QCOMPARE(screen->title(), QString("Chemistry panel"));
        // Patient first, client second: the checks after the loop rely on this order. The maps are
        // compared whole, so a further field in the handed object would fail.
        const QList<QPair<const char*, QVariantMap>> links{
            {"lblPatient", {{"petId", 201}, {"hospitalId", 54}}},
            {"lblClient", {{"clientId", 101}, {"hospitalId", 54}}}};
        for (const auto& [button, link] : links) {
            // Counted before the press, so that the wait after the return is met by a new request
            // and not by an earlier one.
            const int calls = int(app->calls("GetParamResultByTestAndPet").size());
            patienttest::press(screen, button);
            QTRY_VERIFY(app->navigator()->activeView() != screen);
            QCOMPARE(Record::from(openedScreens().last().data).toMap(), link);
            app->navigator()->popView();
            QTRY_VERIFY(app->navigator()->activeView() == screen);
            // The screen starts over with test 501, the one it was opened for, and loads its
            // results again. The pick is made once before the loop, so the second round begins
            // with the CBC.
            QCOMPARE(screen->title(), QString("CBC"));
            QCOMPARE(screen->testPicker()->text(), QString("CBC"));
            QCOMPARE(screen->indexSel(), 0);
            QVERIFY(app->waitForCalls("GetParamResultByTestAndPet", calls + 1));
            QCOMPARE(app->calls("GetParamResultByTestAndPet").last().arguments.value(1),
                     QVariant(501));
        }
        QCOMPARE(openedScreens().first().name, QString("PetInfo"));
        QCOMPARE(openedScreens().last().name, QString("ClientRecord"));
    }

    void afterTheResultScreenNothingLoadsUntilAnotherScreenHandsSomethingBack() {
        ScreenStandIn::registerAs("Above");
        LabworkDetail* screen = openResult(0, true);
        QVERIFY(screen);
        app->navigator()->backKey();
        QCoreApplication::processEvents();
        // openResult gives back the result screen alone, so the list below it is taken from the
        // navigator after going back.
        auto* list = qobject_cast<Labwork*>(app->navigator()->activeView());
        QVERIFY(list);
        // This text on the list is what the result screen leaves behind. While it stands,
        // uncovering the list sends no request, and the count stays at the one from opening.
        QCOMPARE(list->returnedObject().toString(), QString("noload"));
        QTest::qWait(100);
        QCOMPARE(listCalls(), 1);
        // A screen that hands back nothing leaves it so.
        app->navigator()->pushView("Above");
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QTest::qWait(100);
        QCOMPARE(listCalls(), 1);
        QCOMPARE(list->paging()->rows()->length(), 10);
        // A screen that hands back its own object: page 1 of the same patient again.
        auto* above = app->navigator()->pushView("Above");
        // Although its reqRefresh says "noRefresh", the object replaces "noload" and the list
        // loads again.
        above->setReturnObject(record({{"clientId", 101}, {"reqRefresh", "noRefresh"}}));
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet", 2));
        QCOMPARE(app->calls("GetTestByAssociatedPet").last().arguments.mid(0, 2),
                 (QVariantList{54, 201}));
        QTRY_COMPARE(list->paging()->rows()->length(), 10);
        // From then on a return reloads again, as before any result was opened.
        app->navigator()->pushView("Above");
        QCoreApplication::processEvents();
        app->navigator()->popView();
        // This screen hands back nothing, just like the first one above the list. It causes a
        // request now because "noload" is no longer in place.
        QVERIFY(app->waitForCalls("GetTestByAssociatedPet", 3));
        QTRY_COMPARE(list->paging()->rows()->length(), 10);
    }
};

QTEST_MAIN(TestPatientLabwork)
#include "tst_PatientLabwork.moc"
