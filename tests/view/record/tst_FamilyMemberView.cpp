/*
 * Checks the paged list of a client's other patients: the size and number of the pages it
 * requests, which rows it shows and what a tap opens. The client's pet list in ModelLocator sets
 * the page size, so it is filled before the view opens and sends its first request. Scripted pages
 * then arrive with a page count, and the view asks for more when the end of the list is near,
 * until that count is reached. Deceased patients are filtered out after loading, so shown rows can
 * be fewer than the rows received.
 */
#include "RecordTestApp.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "model/ConfigurationDesktopModel.h"
#include "toolkit/ListView.h"
#include "view/record/PetInfo.h"
#include "view/record/clientrecord/familymember/FamilyMemberRendererComponent.h"
#include "view/record/clientrecord/familymember/FamilyMemberView.h"
#include "vo/PaginationParam.h"

namespace {
// The long age text and the weight of 10 are raw input for the row test, which expects "2 y 3 m"
// and 4.54 kg.
QVariant patient(int id, bool deceased = false) {
    return RecordTestApp::record({{"AnimalId", id},
                                  {"HospitalId", 12},
                                  {"Name", QString("Pet %1").arg(id)},
                                  {"Age", "2 years 3 months"},
                                  {"Weight", 10},
                                  {"Species", "Feline"},
                                  {"IsDeceased", deceased}});
}

// Ids run from `from` to from + count - 1. The default of -1 matches none of them, so nobody is
// deceased unless an id is named.
QVariantList patients(int from, int count, int deceasedId = -1) {
    QVariantList rows;
    for (int id = from; id < from + count; ++id)
        rows << patient(id, id == deceasedId);
    return rows;
}

// The paging argument is the fourth, after hospital id, user name and client id. If it were
// missing, a default-built PaginationParam would come back and not an error.
PaginationParam pageOf(const GatewayCall& call) {
    return call.arguments.value(3).value<PaginationParam>();
}
} // namespace

class TestFamilyMemberView : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // A negative count leaves the Pets field out altogether, while 0 gives an empty list. Both
    // cases must lead to the default page size. Call this before open(), since the first request
    // already carries the size.
    void setClientPets(int count) {
        QVariantList pets;
        for (int i = 0; i < count; ++i)
            pets << RecordTestApp::record({{"AnimalId", i}});
        ModelLocator::getInstance()->setclientInfo(
            count < 0 ? RecordTestApp::record({{"ClientId", 678}})
                      : RecordTestApp::record({{"ClientId", 678}, {"Pets", pets}}));
    }
    // Pages of `pageSize` rows out of `pageCount`, one deceased patient on page 1.
    void answerPages(int pageSize, int pageCount) {
        t->script("PetService", "GetPetsByOwnerId", [pageSize, pageCount](const GatewayCall& call) {
            const int page = pageOf(call).PageIndex;
            // Page 1 holds ids from 100 and page 2 from 200, so no id repeats across pages. Only
            // id 100 is deceased, which puts the one hidden row at the head of page 1.
            return RecordTestApp::envelope(patients(page * 100, pageSize, 100), true, QString(),
                                           pageCount);
        });
    }
    FamilyMemberView* open() {
        return t->open<FamilyMemberView>(
            {{"hospitalId", 12}, {"clientId", 678}, {"label", "Lee Family Members"}});
    }

private slots:
    void init() { t = std::make_unique<RecordTestApp>(); }
    void cleanup() { t.reset(); }

    void theFirstPageHoldsAllOfTheClientsPatients_data() {
        QTest::addColumn<int>("pets");
        QTest::addColumn<int>("pageSize");
        // Three pets ask for a page of 3, so one request can hold them all. With no pets known the
        // size falls back to 10.
        QTest::newRow("three pets") << 3 << 3;
        QTest::newRow("no pets list") << -1 << 10;
        QTest::newRow("empty pets list") << 0 << 10;
    }
    void theFirstPageHoldsAllOfTheClientsPatients() {
        QFETCH(int, pets);
        QFETCH(int, pageSize);
        setClientPets(pets);
        auto* view = open();
        QCOMPARE(view->title(), QString("Lee Family Members"));
        // No answer is scripted, as only the outgoing request matters to this test.
        QVERIFY(t->waitForCalls("GetPetsByOwnerId"));
        const GatewayCall call = t->calls("GetPetsByOwnerId").first();
        QCOMPARE(call.arguments.mid(0, 3), (QVariantList{12, QString("jdoe"), 678}));
        QCOMPARE(pageOf(call).PageIndex, 1);
        QCOMPARE(pageOf(call).PageSize, pageSize);
    }

    void deceasedPatientsShowOnlyWhenTheSettingsAskForThem_data() {
        QTest::addColumn<bool>("showDeceased");
        QTest::addColumn<int>("rows");
        // Page 1 brings ids 100, 101 and 102. With 100 deceased, two rows remain when hidden and
        // three when shown.
        QTest::newRow("hidden") << false << 2;
        QTest::newRow("shown") << true << 3;
    }
    void deceasedPatientsShowOnlyWhenTheSettingsAskForThem() {
        QFETCH(bool, showDeceased);
        QFETCH(int, rows);
        // Set before the view opens, so the setting is already in force when the first page
        // arrives.
        ModelLocator::getInstance()->CONFIGURATION_DESKTOP()->setrecordShowDeceasedPet(
            showDeceased);
        setClientPets(3);
        answerPages(3, 1);
        auto* view = open();
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() > 0; }, 10000));
        QCOMPARE(view->dataList()->length(), rows);
        QCOMPARE(view->currentState(), QString("default"));
        t->app->screenshot(showDeceased ? "family_members_with_deceased" : "family_members");
    }

    void rowsShowTheShortenedAgeAndTheWeightInTheHospitalsUnit() {
        RecordTestApp::setWeightUnit("kg");
        setClientPets(3);
        answerPages(3, 1);
        auto* view = open();
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() > 0; }, 10000));
        // Row 0 is id 101 here, because the deceased 100 is filtered out ahead of it.
        const Record first = Record::from(view->dataList()->getItemAt(0));
        // The service sent "2 years 3 months", so the short form has been written into the row's
        // record and is not just drawn. Shortening must therefore cope with text that is already
        // short.
        QCOMPARE(first.value("Age").toString(), QString("2 y 3 m"));
        auto* row = view->list()->rendererAt(0)->findChild<FamilyMemberRendererComponent*>();
        QVERIFY(row);
        // The weight of 10 is taken as pounds: 10 x 0.4536 is 4.536, shown as 4.54 with the
        // hospital's unit.
        QCOMPARE(row->weightText(), QString("4.54 kg"));
        // The same record again changes nothing; the shortened age stays as it is.
        row->setData(view->dataList()->getItemAt(0));
        QCOMPARE(first.value("Age").toString(), QString("2 y 3 m"));
    }

    void scrollingToTheEndAsksForTheNextPageOnce() {
        setClientPets(20);
        answerPages(20, 2);
        auto* view = open();
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() > 0; }, 10000));
        toolkit::ListView* list = view->list();
        // The premise of the test: 19 visible rows must overflow the list, or the view would ask
        // for page 2 without any scrolling.
        QVERIFY(list->distanceToEnd() > 0);
        QTest::qWait(50);
        QCOMPARE(t->calls("GetPetsByOwnerId").size(), 1);
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QVERIFY(t->waitForCalls("GetPetsByOwnerId", 2));
        QCOMPARE(pageOf(t->calls("GetPetsByOwnerId").at(1)).PageIndex, 2);
        QCOMPARE(pageOf(t->calls("GetPetsByOwnerId").at(1)).PageSize, 20);
        // Page 1 gives 20 rows less the deceased one, page 2 gives 20 more: 19 + 20 = 39.
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() == 39; }, 10000));
        // Leaving the end and coming back triggers the check again. Both pages are loaded, so no
        // third request may follow.
        list->setVerticalScrollPosition(0);
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetPetsByOwnerId").size(), 2);
    }

    // A list too short to scroll could never report that its end was reached, so the view has to
    // ask on its own.
    void aPageThatDoesNotFillTheListAsksForTheNextAtOnce() {
        setClientPets(2);
        answerPages(2, 2);
        auto* view = open();
        QVERIFY(t->waitForCalls("GetPetsByOwnerId", 2));
        QCOMPARE(pageOf(t->calls("GetPetsByOwnerId").at(1)).PageIndex, 2);
        // Page 1 leaves only id 101 after the filter, and page 2 adds 200 and 201.
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() == 3; }, 10000));
        QTest::qWait(50);
        QCOMPARE(t->calls("GetPetsByOwnerId").size(), 2);
    }

    void onePageAsksForNothingMore() {
        setClientPets(3);
        answerPages(3, 1);
        auto* view = open();
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() > 0; }, 10000));
        // Scrolling to the end must stay without effect, since the page count of 1 has been
        // reached.
        view->list()->setVerticalScrollPosition(view->list()->maxScrollPosition());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetPetsByOwnerId").size(), 1);
    }

    void aTapOpensThePatientRecordFromTheFamily() {
        setClientPets(3);
        t->script("PetService", "GetPetsByOwnerId", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariantList{patient(345)});
        });
        auto* view = open();
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() > 0; }, 10000));
        tapRow(view->list(), 0);
        auto* record = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QVERIFY(record);
        const Record data = Record::from(record->data());
        QCOMPARE(data.value("hospitalId").toInt(), 12);
        QCOMPARE(data.value("petId").toInt(), 345);
        // The flag tells the record that it was opened from the family list, next to the ids it
        // needs to load.
        QCOMPARE(data.value("family").toBool(), true);
    }

    void aFailedPageSaysSoAndCanBeTriedAgain() {
        setClientPets(3);
        t->scriptFault("PetService", "GetPetsByOwnerId", "Nobody home");
        auto* view = open();
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains("The family members could not be loaded."));
        QVERIFY(!LoaderMessage::strip());
        FrameTestApp::answerAlert();
        // Replaces the scripted fault before the retry. The page of three then shows two rows, as
        // the deceased one stays hidden.
        answerPages(3, 1);
        QTest::mouseClick(view->findChild<QPushButton*>("btnRetry"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return view->dataList()->length() == 2; }, 10000));
    }
};

QTEST_MAIN(TestFamilyMemberView)
#include "tst_FamilyMemberView.moc"
