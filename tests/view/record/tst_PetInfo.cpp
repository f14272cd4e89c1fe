/*
 * Drives the patient record screen, and the small header that leads to it, against a gateway whose
 * answers a test can script. The usual path is to script GetPetById, open the screen, wait until
 * petInfo() is valid and then compare the view's accessors, its labels and the shared
 * ModelLocator. Scripting has to come first, because opening the screen is what sends the call.
 * Screens reached from the section list are registered by name and leave their name and data in
 * `opened`, which is how navigation is checked. Going back destroys and rebuilds the record, so
 * view pointers must be fetched again after a pop.
 */
#include "RecordTestApp.h"
#include "StandinPaths.h"
#include "helper/PetPictureHelper.h"
#include "helper/viewerbase/CallFailure.h"
#include "model/SpeciesImagesProxy.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpManager.h"
#include "view/record/ClientRecord.h"
#include "view/record/PetInfo.h"
#include "view/record/RecordText.h"
#include "view/record/WidgetPetInfo.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Builds a patient record from complete defaults overlaid with the given fields, so a test names
// only what matters to it. An invalid QVariant takes a field out: {"Species", QVariant()} yields a
// record without Species, whereas {"Photo", ""} yields one whose Photo is present but empty. The
// view has to cope with both.
QVariant pet(const QVariantMap& fields) {
    QVariantMap all{{"AnimalId", 345},
                    {"ClientId", 678},
                    {"OwnerId", 679},
                    {"HospitalId", 12},
                    {"Name", "Rex"},
                    {"Age", "2 years 3 months"},
                    {"Breed", "Beagle"},
                    {"Color", "Tan"},
                    {"Weight", 10},
                    {"Species", "Canine"},
                    {"Photo", ""},
                    {"PhotoThumbnail", ""},
                    {"OwnerName", "Ann Lee"},
                    {"WatchlistStatus", QVariant()}};
    // Defaults go in first and overrides second. WatchlistStatus is the one default that is
    // present with an invalid value; passing it explicitly as invalid removes the key altogether.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value().isValid())
            all.insert(it.key(), it.value());
        else
            all.remove(it.key());
    }
    return RecordTestApp::record(all);
}

// An entry with an empty name list is still a valid watchlist entry, which differs from a patient
// who has no entry at all.
QVariant watchlist(int id, const QStringList& names) {
    QVariantList statuses;
    for (const QString& name : names)
        statuses << RecordTestApp::record({{"StatusName", name}});
    return RecordTestApp::record({{"WatchlistId", id}, {"Status", statuses}});
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init() and cleanup() around each
// data row, so each row gets its own application. The order matters for the last test, which
// installs something that stays for the rest of the process.
class TestPetInfo : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;

    // The record is captured by value, since the gateway runs the handler later and may run it
    // again on each reload, long after the caller's argument has gone. Scripting the operation
    // again replaces the earlier answer.
    void answerPet(const QVariant& record) {
        t->script("PetService", "GetPetById",
                  [record](const GatewayCall&) { return RecordTestApp::envelope(record); });
    }
    // Opens the screen and runs the event loop for up to ten seconds until the patient has
    // arrived. It returns null on a timeout because QVERIFY cannot be used in a function that
    // returns a value, so callers must check the pointer before using it.
    PetInfo* openLoaded(const QVariantMap& data = {{"hospitalId", 12}, {"petId", 345}}) {
        auto* view = t->open<PetInfo>(data);
        if (!QTest::qWaitFor([&] { return view->petInfo().isValid(); }, 10000))
            return nullptr;
        return view;
    }

private slots:
    void init() {
        t = std::make_unique<RecordTestApp>();
        // `opened` does not belong to the application object, so screens recorded by the previous
        // test would otherwise still be counted here.
        opened.clear();
    }
    // Destroying the application here means the old one is gone before init() builds the next.
    // Without this, make_unique would construct the new one while the old one was still alive.
    void cleanup() { t.reset(); }

    void loadsThePatientLogsTheVisitAndLoadsTheOwner() {
        // Nothing is scripted, so the sample data answers for patient 201 of hospital 54.
        auto* view = t->open<PetInfo>({{"hospitalId", 54}, {"petId", 201}});
        QVERIFY(t->waitForCalls("GetPetById"));
        QCOMPARE(t->calls("GetPetById").first().arguments,
                 (QVariantList{54, QString("jdoe"), 201}));
        // The 101 here and in GetClientDetail was not passed to the screen. It comes from the
        // loaded patient, so both calls depend on the answer to GetPetById.
        QVERIFY(t->waitForCalls("AddLogActivity"));
        QCOMPARE(t->calls("AddLogActivity").first().arguments,
                 (QVariantList{54, QString("jdoe"), 201, 101,
                               QString("Orv.VeDuzovServices.DIDodeduza.PetService")}));
        QVERIFY(t->waitForCalls("GetClientDetail"));
        QCOMPARE(t->calls("GetClientDetail").first().arguments,
                 (QVariantList{54, QString("jdoe"), 101}));
        QVERIFY(QTest::qWaitFor([&] { return view->clientInfo().isValid(); }, 10000));

        QCOMPARE(view->title(), QString("Patient Record"));
        QCOMPARE(view->petName(), QString("Rex"));
        QCOMPARE(view->age(), QString("6 y"));
        QCOMPARE(view->breed(), QString("Labrador Retriever"));
        QCOMPARE(view->color(), QString("Yellow"));
        QCOMPARE(view->status(), QString("Post-op"));
        QCOMPARE(view->imageSource(), SpeciesImagesProxy::picture("noImageDog"));
        ModelLocator* model = ModelLocator::getInstance();
        // The model holds the record with its age already shortened, not the raw answer, so other
        // screens that read the model show the same text.
        QVERIFY(Record::from(model->petInfo()) == Record::from(view->petInfo()));
        QCOMPARE(Record::from(model->petInfo()).value("Age").toString(), QString("6 y"));
        QCOMPARE(Record::from(model->clientInfo()).value("ClientId").toInt(), 101);
        // The loaded patient is also put into the view's own data, which is what section screens
        // are handed later.
        QVERIFY(Record::from(view->data()).value("petInfo") == view->petInfo());
        QCOMPARE(view->listMenu()->length(), 10);
        t->app->screenshot("patient_record");
    }

    // Plural and singular years become "y" and "months" becomes "m", so "1 year 2 months" gives "1
    // y 2 m". A lone "1 month" and any count of weeks pass through unchanged.
    void agesAreShortened_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("shown");
        QTest::newRow("years and months") << "2 years 3 months"
                                          << "2 y 3 m";
        QTest::newRow("one year") << "1 year"
                                  << "1 y";
        QTest::newRow("one year two months") << "1 year 2 months"
                                             << "1 y 2 m";
        QTest::newRow("months") << "5 months"
                                << "5 m";
        QTest::newRow("one month") << "1 month"
                                   << "1 month";
        QTest::newRow("weeks") << "10 weeks"
                               << "10 weeks";
    }
    void agesAreShortened() {
        QFETCH(QString, age);
        QFETCH(QString, shown);
        answerPet(pet({{"Age", age}}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->age(), shown);
        // The label shows it as display text, its blanks collapsed.
        QCOMPARE(view->findChild<QLabel*>("lblAge")->text(), shown.simplified());
        QCOMPARE(Record::from(ModelLocator::getInstance()->petInfo()).value("Age").toString(),
                 shown);
    }

    // The record's weight is in pounds. For kilograms it is converted and rounded to two decimals:
    // 10 × 0.4536 = 4.536, shown as 4.54. The unit keeps the letter case in which it was set, and
    // a missing or unknown unit falls back to "lbs" with the number untouched.
    void weightsShowInTheHospitalsUnit_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariant>("weight");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kg") << "kg" << QVariant(10) << "4.54 kg";
        QTest::newRow("KG") << "KG" << QVariant(10) << "4.54 KG";
        QTest::newRow("lbs") << "lbs" << QVariant(10) << "10 lbs";
        QTest::newRow("LBS") << "LBS" << QVariant(72.5) << "72.5 LBS";
        QTest::newRow("no unit") << "" << QVariant(10) << "10 lbs";
        QTest::newRow("other unit") << "stone" << QVariant(10) << "10 lbs";
        // An invalid weight removes the field, and the result must be an empty text rather than a
        // zero with a unit.
        QTest::newRow("no weight") << "kg" << QVariant() << "";
    }
    void weightsShowInTheHospitalsUnit() {
        QFETCH(QString, unit);
        QFETCH(QVariant, weight);
        QFETCH(QString, shown);
        // The row without a unit skips the setter, so it covers the fallback rather than an empty
        // setting.
        if (!unit.isEmpty())
            RecordTestApp::setWeightUnit(unit);
        answerPet(pet({{"Weight", weight}}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->weight(), shown);
    }

    // "none" is an entry whose status list is empty, while "not listed" removes the field through
    // pet(). Both must end as an empty text, without a stray comma.
    void watchlistStatusesAreJoined_data() {
        QTest::addColumn<QVariant>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two") << watchlist(55, {"Critical", "Boarding"}) << "Critical, Boarding";
        QTest::newRow("none") << watchlist(55, {}) << "";
        QTest::newRow("not listed") << QVariant() << "";
    }
    void watchlistStatusesAreJoined() {
        QFETCH(QVariant, entry);
        QFETCH(QString, shown);
        answerPet(pet({{"WatchlistStatus", entry.isValid() ? entry : QVariant()}}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->status(), shown);
    }

    // IsDeceased is not among the defaults of pet(), so "not said" leaves a record without the
    // field, which counts as living.
    void aDeceasedPatientIsMarked_data() {
        QTest::addColumn<QVariant>("deceased");
        QTest::addColumn<bool>("marked");
        QTest::newRow("deceased") << QVariant(true) << true;
        QTest::newRow("living") << QVariant(false) << false;
        QTest::newRow("not said") << QVariant() << false;
    }
    void aDeceasedPatientIsMarked() {
        QFETCH(QVariant, deceased);
        QFETCH(bool, marked);
        answerPet(pet({{"IsDeceased", deceased}}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        auto* mark = view->findChild<QLabel*>("lblDeceased");
        QVERIFY(mark);
        // isVisibleTo() asks whether the label would show whenever the view does, so the result
        // does not depend on the window really being on screen. The text is there in either case;
        // only the visibility tells the patients apart.
        QCOMPARE(mark->isVisibleTo(view), marked);
        QCOMPARE(mark->text(), "Deceased");
    }

    // Oscar, deceased in the sample world, has the mark on his record.
    void theWorldsDeceasedPatientIsMarked() {
        auto* view = openLoaded({{"hospitalId", 54}, {"petId", 204}});
        QVERIFY(view);
        // The macro polls, which allows the label to be filled a little later than petInfo()
        // becomes valid.
        QTRY_COMPARE(view->findChild<QLabel*>("lblPetName")->text(), "Oscar");
        QVERIFY(view->findChild<QLabel*>("lblDeceased")->isVisibleTo(view));
    }

    // With a photo, the thumbnail's address is the source, not the value of Photo. An empty or
    // missing Photo leads to the drawing for the species, and a record without a species gets the
    // dog. Just the source text is compared, so the picture need not load.
    void thePictureIsThePhotoOrTheSpeciesDrawing_data() {
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("source");
        QTest::newRow("feline without photo")
            << pet({{"Species", "Feline"}}) << SpeciesImagesProxy::picture("noImageCat");
        QTest::newRow("photo") << pet({{"Species", "Feline"},
                                       {"Photo", "p.jpg"},
                                       {"PhotoThumbnail", "http://127.0.0.1:1/thumb.jpg"}})
                               << "http://127.0.0.1:1/thumb.jpg";
        QTest::newRow("no species field")
            << pet({{"Species", QVariant()}}) << SpeciesImagesProxy::picture("noImageDog");
        QTest::newRow("photo field missing") << pet({{"Species", "Rabbit"}, {"Photo", QVariant()}})
                                             << SpeciesImagesProxy::picture("noImageRabbit");
    }
    void thePictureIsThePhotoOrTheSpeciesDrawing() {
        QFETCH(QVariant, record);
        QFETCH(QString, source);
        answerPet(record);
        PetInfo* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->imageSource(), source);
    }

    void fromTheFamilyListTheOwnerIsNotLoaded() {
        const QVariant owner = RecordTestApp::record({{"ClientId", 679}, {"ClientLast", "Lee"}});
        // The owner must be in the model before the screen opens, because with the family flag the
        // screen relies on that owner instead of asking for one.
        ModelLocator::getInstance()->setclientInfo(owner);
        registerTargets({"LabworkMenuView"});
        answerPet(pet({}));
        PetInfo* view = openLoaded({{"hospitalId", 12}, {"petId", 345}, {"family", true}});
        QVERIFY(view);
        QVERIFY(view->fromFamily());
        // The visit is logged after the patient has loaded, so once this call is seen the owner's
        // request would be due as well. The short wait then gives a wrongly sent request time to
        // show up; checking at once could pass too early.
        QVERIFY(t->waitForCalls("AddLogActivity"));
        QTest::qWait(100);
        QVERIFY(t->calls("GetClientDetail").isEmpty());
        QVERIFY(Record::from(ModelLocator::getInstance()->clientInfo()) == Record::from(owner));

        tapRow(view->findChild<toolkit::ListView*>("listMenu"), 2); // Labwork & Radiology
        QCOMPARE(opened.size(), 1);
        // The section receives the view's whole data, with the owner from the model and the loaded
        // patient both inside it.
        const Record handed = Record::from(opened.first().data);
        QVERIFY(handed == Record::from(view->data()));
        QVERIFY(Record::from(handed.value("clientInfo")) == Record::from(owner));
        QVERIFY(Record::from(handed.value("petInfo")) == Record::from(view->petInfo()));
    }

    void sectionRowsOpenTheirScreensOrSayTheyAreNotBuilt() {
        // SoapView is not registered here, so row 1 ends in the "not available" notice at the end
        // of this test. Where a test does register SoapView, the same row opens it.
        registerTargets({"MedicalHistoryView", "HealthLog", "ClientEducationView"});
        answerPet(pet({}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        auto* list = view->findChild<toolkit::ListView*>("listMenu");
        tapRow(list, 0);
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        // The pop discards the old record and builds another, so the earlier pointer must not be
        // used any more. Events are processed first to let the change of view finish.
        view = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QVERIFY(view); // built anew: it loads again and logs the visit again
        // The counts run over the whole test: the second call is the one made by the rebuilt
        // screen.
        QVERIFY(t->waitForCalls("GetPetById", 2));
        QVERIFY(t->waitForCalls("AddLogActivity", 2));
        // Row 4 hands over the patient record itself, so tapping before the reload has finished
        // would pass on nothing useful.
        QVERIFY(QTest::qWaitFor([&] { return view->petInfo().isValid(); }, 10000));
        list = view->findChild<toolkit::ListView*>("listMenu");
        tapRow(list, 4); // Health Log gets the patient record itself
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).name, QString("MedicalHistoryView"));
        QCOMPARE(Record::from(opened.at(0).data).value("petId").toInt(), 345);
        QCOMPARE(opened.at(1).name, QString("HealthLog"));
        // AnimalId sits at the top level here, while Medical History above finds petId there,
        // because it gets the view's data instead of the bare record.
        QCOMPARE(Record::from(opened.at(1).data).value("AnimalId").toInt(), 345);
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        view = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QVERIFY(view);
        tapRow(view->findChild<toolkit::ListView*>("listMenu"), 1); // Visit & SOAP: not yet
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), PetInfo::notAvailableText());
    }

    // Back from Invoice History finds the record rebuilt where the member had scrolled it.
    void backFromASectionKeepsTheScroll() {
        registerTargets({"InvoiceHistoryView"});
        // On a screen this small the section list cannot show all its rows, so there is a scroll
        // position to lose.
        t->app->frame.setScreenSize(QSize(360, 640));
        answerPet(pet({}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        auto* list = view->findChild<toolkit::ListView*>("listMenu");
        QTRY_VERIFY(list->maxScrollPosition() > 0);
        list->ensureIndexIsVisible(8); // Invoice History, near the end
        QCoreApplication::processEvents();
        // The position has two parts, the first row in view and how far that row is scrolled out
        // at the top. Both have to be compared to know that the list stands where it did.
        const int top = list->topRow();
        const double into = list->intoTopRow();
        // If the list were still at its very top, the comparison after Back would hold even when
        // nothing had been restored.
        QVERIFY(top > 0 || into > 0);
        tapRow(list, 8);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).name, QString("InvoiceHistoryView"));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        view = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QVERIFY(view);
        list = view->findChild<toolkit::ListView*>("listMenu");
        // The rebuilt list may need a few rounds of the event loop before it has its position
        // back, hence the polling. The offset within the row is allowed to differ by less than
        // two.
        QTRY_COMPARE(list->topRow(), top);
        QVERIFY(qAbs(list->intoTopRow() - into) < 2);
    }

    void sectionsTappedBeforeThePatientLoadedGetWhatThereIs() {
        registerTargets({"SoapView", "ClientEducationView", "PhotoGallery"});
        // Both gateway addresses get the delay, so the taps below come before the patient's answer
        // whichever of them serves the call.
        for (const QString& base : {StandinPaths::Practice, StandinPaths::Website})
            t->fixture->server().injectFault(base + "/gateway.aspx", StandinFault::delay(300));
        // openLoaded() would wait for the answer and so miss the state under test.
        auto* view = t->open<PetInfo>({{"hospitalId", 12}, {"petId", 345}});
        tapRow(view->findChild<toolkit::ListView*>("listMenu"), 1);
        QCOMPARE(opened.last().name, QString("SoapView"));
        // The key is absent, not present with an empty value, so a section can tell that the
        // patient has not arrived.
        QVERIFY(!Record::from(opened.last().data).contains("petInfo"));
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        view = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        tapRow(view->findChild<toolkit::ListView*>("listMenu"), 9);
        QCOMPARE(opened.last().name, QString("ClientEducationView"));
        // Client Education is given an invalid value here, not a partly filled record.
        QVERIFY(!opened.last().data.isValid());
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        view = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QTest::mouseClick(view->findChild<QPushButton*>("btnPicture"), Qt::LeftButton);
        QCOMPARE(opened.last().name, QString("PhotoGallery"));
        // Type 1 is a patient's gallery. It opens even though the patient has not loaded.
        QCOMPARE(Record::from(opened.last().data).value("photoType").toInt(), 1);
        t->fixture->server().clearFaults();
    }

    void aFailedLoadSaysSoAndCanBeTriedAgain() {
        // A fault means the call itself fails, unlike a refusal, which is a normal answer whose
        // envelope says it did not succeed.
        t->scriptFault("PetService", "GetPetById", "Patients are down");
        auto* view = t->open<PetInfo>({{"hospitalId", 12}, {"petId", 345}});
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains("The patient record could not be loaded."));
        QVERIFY(Alert::alert->text().contains("Patients are down"));
        // The loading message must be gone after a failure too, and no visit may be logged for a
        // record nobody saw.
        QVERIFY(!LoaderMessage::strip());
        QVERIFY(t->calls("AddLogActivity").isEmpty());
        auto* retry = view->findChild<QPushButton*>("btnRetry");
        QVERIFY(retry->isVisible());
        t->app->screenshot("patient_record_failed");
        FrameTestApp::answerAlert();
        // This replaces the scripted fault, so the retry gets a good answer. It has to be in place
        // before the click that sends the call.
        answerPet(pet({}));
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return view->petInfo().isValid(); }, 10000));
        QCOMPARE(view->petName(), QString("Rex"));
    }

    // Made again on Back, the record keeps what it showed when its reload fails, with the
    // error and Try again, instead of empty fields.
    void aFailedReloadKeepsTheShownRecord() {
        answerPet(pet({}));
        PetInfo* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(view->breed(), QString("Beagle"));
        // Any view on top will do: popping it makes the record rebuild and load again.
        t->app->navigator()->pushView<toolkit::View>();
        t->scriptFault("PetService", "GetPetById", "Patients are down");
        // The number of calls so far is the baseline, so the wait further down ends with the
        // reload and not with the first load.
        const int asked = t->calls("GetPetById").size();
        t->app->navigator()->popView();
        auto* again = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QVERIFY(again);
        QVERIFY(t->waitForCalls("GetPetById", asked + 1));
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(again->findChild<QPushButton*>("btnRetry")->isVisible());
        QCOMPARE(again->petName(), QString("Rex"));
        QCOMPARE(again->breed(), QString("Beagle"));
        QCOMPARE(again->color(), QString("Tan"));
        // The accessors could return the right values while the labels stay blank or hidden, so
        // the texts actually visible are collected as well. On failure they are printed, joined
        // with bars.
        QStringList shown;
        for (QLabel* label : again->findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        QVERIFY2(shown.contains("Beagle"), qPrintable(shown.join(" | ")));
    }

    void aRefusedAnswerShowsTheServersMessage() {
        // The call succeeds, yet the envelope carries IsSuccess false and a message. That text has
        // to reach the member just as a fault's text does.
        t->script("PetService", "GetPetById", [](const GatewayCall&) {
            return RecordTestApp::envelope(QVariant(), false, "No such patient");
        });
        t->open<PetInfo>({{"hospitalId", 12}, {"petId", 345}});
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        QVERIFY(Alert::alert->text().contains("No such patient"));
    }

    // The parts are reordered as text and the time is dropped. Digits are kept as they came:
    // "2024-03-07" gives 03/07/2024, while "2024-3-7" gives 3/7/2024 without added zeros.
    void serverDatesBecomeMonthDayYear() {
        QCOMPARE(RecordText::onCHangeDate("2024-03-07T15:20:00"), QString("03/07/2024"));
        QCOMPARE(RecordText::onCHangeDate("2024-3-7T00:00:00"), QString("3/7/2024"));
    }

    void theHeaderOpensTheCurrentPatientAndOwner() {
        WidgetPetInfo header;
        // The header already exists at this point and still shows Rex below, so it follows changes
        // in the model.
        ModelLocator::getInstance()->setpetInfo(pet({}));
        // Without a navigator both calls must return quietly and leave the stack empty.
        header.openOwner(); // no navigator yet: nothing
        header.openPatient();
        QCOMPARE(t->app->navigator()->length(), 0);
        QCOMPARE(header.findChild<QPushButton*>("lblPatient")->text(), QString("Rex"));

        header.navigator = t->app->navigator();
        // Another patient became the current one since the header was made.
        ModelLocator::getInstance()->setpetInfo(
            pet({{"AnimalId", 346}, {"OwnerId", 680}, {"Name", "Bo"}}));
        QTest::mouseClick(header.findChild<QPushButton*>("lblOwner"), Qt::LeftButton);
        auto* owner = qobject_cast<ClientRecord*>(t->app->navigator()->activeView());
        QVERIFY(owner);
        // The owner is opened by OwnerId, 680, and not by ClientId, which is 678 in the defaults.
        // Both ids are read at the moment of the tap, so the new patient counts and not the one
        // shown when the header was made.
        QCOMPARE(Record::from(owner->data()).value("clientId").toInt(), 680);
        QCOMPARE(Record::from(owner->data()).value("hospitalId").toInt(), 12);
        // The patient is set again so that the second tap works from a known record, whatever the
        // owner's screen did to the model.
        ModelLocator::getInstance()->setpetInfo(
            pet({{"AnimalId", 346}, {"OwnerId", 680}, {"Name", "Bo"}}));
        QTest::mouseClick(header.findChild<QPushButton*>("lblPatient"), Qt::LeftButton);
        auto* patient = qobject_cast<PetInfo*>(t->app->navigator()->activeView());
        QVERIFY(patient);
        QCOMPARE(Record::from(patient->data()).value("petId").toInt(), 346);
        // With no family key, the record opened from the header loads its owner itself.
        QVERIFY(!Record::from(patient->data()).contains("family"));

        Screenshot::save(&header, "patient_header");
        // Without a current patient a tap opens nothing.
        ModelLocator::getInstance()->setpetInfo(QVariant());
        const int length = t->app->navigator()->length();
        header.openOwner();
        QCOMPARE(t->app->navigator()->length(), length);
    }

    // Last: from here on the application's watcher of screen calls is installed too.
    void oneFailedLoadOneAlert_data() {
        QTest::addColumn<bool>("refused");
        QTest::newRow("fault") << false;
        QTest::newRow("refusal") << true;
    }
    void oneFailedLoadOneAlert() {
        QFETCH(bool, refused);
        // From now on a failed call can be reported by the watcher as well as by the screen
        // itself, and the member should still see a single alert.
        CallFailure::watchScreenCalls();
        if (refused)
            t->script("PetService", "GetPetById", [](const GatewayCall&) {
                return RecordTestApp::envelope(QVariant(), false, "No such patient");
            });
        else
            t->scriptFault("PetService", "GetPetById", "Patients are down");
        t->open<PetInfo>({{"hospitalId", 12}, {"petId", 345}});
        QVERIFY(QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000));
        // The first alert ends the wait above; a second one could follow shortly after, so it gets
        // time to appear before the count.
        QTest::qWait(300);
        int open = 0;
        // Other kinds of pop-up may be open too, so the cast counts alerts alone.
        for (toolkit::PopUp* popUp : toolkit::PopUpManager::openPopUps())
            open += qobject_cast<Alert*>(popUp) ? 1 : 0;
        QCOMPARE(open, 1);
        FrameTestApp::answerAlert();
    }
};

QTEST_MAIN(TestPetInfo)
#include "tst_PetInfo.moc"
