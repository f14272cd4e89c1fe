/*
 * Tests the filter, detail and add screens by what they send out and by what they hand back when
 * they are left. open() pushes a plain view first and the tested screen on top of it, and
 * handedBack() then reads the result from the view below. That result is a NotesFilterObject from
 * an applied filter, or the text "load" or "noLoad", which says whether the list has to ask again.
 * Requests are read from the recorded gateway calls, or counted in the server's request bodies for
 * SOAP operations.
 */
#include "../../standin/MemberSignIn.h"
#include "../search/PickerTaps.h"
#include "NotesTestApp.h"
#include "helper/component/Chooser.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/MultiSelectInputSkin.h"
#include "toolkit/ArrayCollection.h"
#include "view/notes/AddNote.h"
#include "view/notes/NotesDetail.h"
#include "view/notes/NotesFilter.h"
#include "view/notes/NotesFilterObject.h"
#include "view/search/SearchPopup.h"
#include "vo/notes/AddHalvernNoteVo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace notestest;

namespace {
// AddNote on the wire: hospital, user name, member, client, animal, parent, type, subject,
// note, paramType, parameter, isChecked.
enum AddWire { Hospital, UserName, Member, ClientId, AnimalId, Parent, Type, Subject, Text };

// The "All" row has no UniqueId. A filter that keeps it chosen hands back -1 as the user id.
QVariant users() {
    return QVariantList{record({{"Name", "All"}, {"isAll", true}}),
                        record({{"Name", "Dr. Hale"}, {"UniqueId", 8}}),
                        record({{"Name", "Sam Lee"}, {"UniqueId", 10}})};
}

QVariant filterData(const QString& type, const QString& user, const QString& added,
                    bool withUsers = true) {
    QVariantMap fields{{"startDate", QDateTime(QDate(2024, 2, 29), QTime(10, 0))},
                       {"endDate", QDateTime(QDate(2024, 3, 30), QTime(10, 0))},
                       {"noteType", type},
                       {"noteUser", user},
                       {"addedParam", added},
                       {"isAttachment", true}};
    // Without users the key is left out altogether, as when the filter is opened before the staff
    // list has arrived.
    if (withUsers)
        fields.insert("userHospital", users());
    return record(fields);
}

// A note in the form the list passes on, with NoteTypeString and FromUserFullName in place of the
// service's NoteType and UserFullName. Its hospital is 61 while the member's own is 54, so a
// screen that takes the wrong one is found out.
QVariant noteRow(const QString& type, const QString& client = "Anna Berg",
                 const QString& patient = "Rex") {
    return record({{"NoteId", 1601},
                   {"NoteTypeString", type},
                   {"NoteTimeStamp", QDateTime(QDate(2026, 12, 20), QTime(9, 15))},
                   {"FromUserFullName", "Dr. Hale"},
                   {"subject", "Allergy"},
                   {"Note", "<p>Rex reacts to <b>penicillin</b>.</p>"},
                   {"ClientName", client},
                   {"PatientName", patient},
                   {"HospitalId", 61},
                   {"ClientId", 101},
                   {"PetId", 201},
                   {"BookmarkURLId", 77}});
}

} // namespace

class TestNotesScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Set anew by open(), so handedBack() may be called only after it.
    toolkit::View* below = nullptr;

    // Returns once the pending events have run. Lists that the screen asks for on opening may
    // still be on their way.
    template <typename T> T* open(const QVariant& data = {}) {
        below = app->navigator()->pushView<toolkit::View>();
        below->setKeptAlive(true); // it reads what the screen hands back
        auto* view = app->navigator()->pushView<T>(data);
        QCoreApplication::processEvents();
        return view;
    }
    QVariant handedBack() const { return below->returnedObject(); }
    int soapCalls(const QByteArray& operation) {
        int count = 0;
        // A body counts when it holds the operation's tag with or without a namespace prefix, as
        // in "<DeleteNote" or ":DeleteNote". It counts once however often the name occurs in it.
        // Longer names that begin the same way match too.
        for (const StandinRequest& request : app->fixture->server().requests())
            if (request.body.contains("<" + operation) || request.body.contains(":" + operation))
                ++count;
        return count;
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        // The tested screens are pushed by type. These three are opened by name from the detail
        // screen, so standIn() records them.
        standIn({"ClientRecord", "PetInfo", "AttachmentVeDuzovGallery"});
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        // The open chooser is held in a static pointer, so it is closed before the app is
        // destroyed and does not reach into the next test.
        if (Chooser::chooser)
            Chooser::chooser->close();
        for (const QString& name : toolkit::ViewRegistry::names())
            toolkit::ViewRegistry::remove(name);
        app.reset();
    }

    // The filter.
    void theFilterShowsWhatItWasGivenIgnoringCase() {
        // Type and author are given in lower case and must still find their entries, which are
        // then shown in the list's own spelling.
        auto* view = open<NotesFilter>(filterData("all", "sam lee", ""));
        QCOMPARE(view->findChild<MultiSelectComponent*>("cmbType")->text(), QString("All"));
        QCOMPARE(view->findChild<MultiSelectComponent*>("cmbUser")->text(), QString("Sam Lee"));
        QVERIFY(view->findChild<QCheckBox*>("chkAttachment")->isChecked());
        QCOMPARE(view->findChild<DateSelectComponent*>("dateStart")->selectedDate().date(),
                 QDate(2024, 2, 29));
        // The extra list belongs to the client and patient types, so with "All" its label stays
        // hidden.
        QVERIFY(!view->findChild<QLabel*>("lblAdded")->isVisible());
        app->screenshot("notes_filter");
    }

    void aClientTypeListsTheClientsWithNotes_data() {
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("received id") << "103"
                                     << "Lisa Moreau";
        // An id that is not in the list must not leave the choice empty: the first client by name
        // is taken, and applying then hands back 101 and not 999.
        QTest::newRow("unknown id: first by name") << "999"
                                                   << "Anna Berg";
    }
    void aClientTypeListsTheClientsWithNotes() {
        QFETCH(QString, added);
        auto* view = open<NotesFilter>(filterData("Client", "All", added));
        QVERIFY(app->waitForCalls("GetClientListByDocumentType"));
        const QVariantList sent = app->calls("GetClientListByDocumentType").last().arguments;
        QCOMPARE(sent.value(0).toInt(), 54);
        // The list is limited to clients who have notes, so the user cannot pick one whose filter
        // would find nothing.
        QCOMPARE(sent.value(1).toString(), QString("ByHasNote"));
        // The label appears when the list has arrived, not when the type is set, so the state and
        // the choice are read after this wait.
        QTRY_VERIFY(view->findChild<QLabel*>("lblAdded")->isVisible());
        QCOMPARE(view->findChild<QLabel*>("lblAdded")->text(), QString("Client"));
        QCOMPARE(view->currentState(), NotesFilter::CLIENT);
        QTEST(view->findChild<MultiSelectComponent*>("cmbAdded")->text(), "chosen");
        app->screenshot("notes_filter_client");
        press(view, "btnApply");
        const auto filter = handedBack().value<NotesFilterObject>();
        // value() gives a default object when the variant holds something else, so holds() is what
        // proves that a filter came back.
        QVERIFY(NotesFilterObject::holds(handedBack()));
        QCOMPARE(filter.noteType, QString("Client"));
        QCOMPARE(filter.addedParam, added == "103" ? QString("103") : QString("101"));
        // -1 stands for all authors; the list view turns it into 0 for its request.
        QCOMPARE(filter.userId, -1.0);
        QCOMPARE(filter.noteUser, QString("All"));
        QCOMPARE(filter.isAttachment, true);
    }

    void anOlderListNeverReplacesTheTypeNowChosen() {
        auto* view = open<NotesFilter>(filterData("All", "All", ""));
        auto* type = view->findChild<MultiSelectComponent*>("cmbType");
        pick(type, NotesFilter::CLIENT_INDEX);
        // The second pick follows before the clients have arrived, so two answers are under way.
        // Whichever comes last, the patient list has to win because it belongs to the type now
        // chosen.
        pick(type, NotesFilter::PATIENT_INDEX);
        QVERIFY(app->waitForCalls("GetPetListByDocumentType"));
        QVERIFY(app->waitForCalls("GetClientListByDocumentType"));
        QTRY_COMPARE(view->currentState(), NotesFilter::PET);
        // Both requests have gone out by now. The pause gives the late client list time to arrive
        // and do its damage, if it can.
        QTest::qWait(100);
        QCOMPARE(view->findChild<QLabel*>("lblAdded")->text(), QString("Patient"));
        // No id was received for the patients, so the first one by name is chosen.
        QCOMPARE(view->findChild<MultiSelectComponent*>("cmbAdded")->text(), QString("Bella"));
        // A list that arrives after the user moved to a plain type shows nothing.
        pick(type, NotesFilter::CLIENT_INDEX);
        pick(type, 5); // Labwork
        // The first GetClientListByDocumentType call came from the earlier pick, so the second one
        // is waited for here.
        QVERIFY(app->waitForCalls("GetClientListByDocumentType", 2));
        QTest::qWait(100);
        QCOMPARE(view->currentState(), NotesFilter::DEFAULT);
        QVERIFY(!view->findChild<QLabel*>("lblAdded")->isVisible());
        press(view, "btnApply");
        const auto filter = handedBack().value<NotesFilterObject>();
        QCOMPARE(filter.noteType, QString("Labwork"));
        // The late list must not leave a client behind in the filter, since "Labwork" takes no id.
        QCOMPARE(filter.addedParam, QString());
    }

    void applyingWithoutChoicesNeverFails() {
        // No staff list yet, an author it does not know, a patient list that fails.
        app->script("PetService", "GetPetListByDocumentType",
                    [](const GatewayCall&) { return fault(); });
        // The false leaves the staff list out, and the id "201" cannot be matched because the
        // patient list fails.
        auto* view = open<NotesFilter>(filterData("Patient", "Nobody", "201", false));
        QVERIFY(app->waitForCalls("GetPetListByDocumentType"));
        QTest::qWait(100);
        // An alert about the failed list is closed before the screen is used further.
        GalleryTestApp::closeAlerts();
        press(view, "btnApply");
        const auto filter = handedBack().value<NotesFilterObject>();
        QCOMPARE(filter.noteType, QString("Patient"));
        // An author that cannot be found falls back to "All" with -1. The type is kept, and the
        // patient id that could not be matched is dropped.
        QCOMPARE(filter.noteUser, QString("All"));
        QCOMPARE(filter.userId, -1.0);
        QCOMPARE(filter.addedParam, QString());
    }

    void cancelHandsBackNoLoad() {
        auto* view = open<NotesFilter>(filterData("All", "All", ""));
        // This change has to be thrown away: cancelling hands back the text "noLoad" and no filter
        // object, so the list keeps its rows.
        view->findChild<QCheckBox*>("chkAttachment")->setChecked(false);
        press(view, "btnCancel");
        QCOMPARE(handedBack(), QVariant(QStringLiteral("noLoad")));
    }

    // The detail.
    void theDetailShowsTheNoteAsPlainText_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("state");
        QTest::newRow("default") << "Anna Berg"
                                 << "Rex"
                                 << "default";
        // A missing patient leaves the state at "default", and the patient button stays visible.
        // The list row differs here, as it hides its patient link.
        QTest::newRow("client, no patient") << "Anna Berg"
                                            << ""
                                            << "default";
        QTest::newRow("noClient") << ""
                                  << "Rex"
                                  << "noClient";
        QTest::newRow("noInfo") << ""
                                << ""
                                << "noInfo";
    }
    void theDetailShowsTheNoteAsPlainText() {
        QFETCH(QString, client);
        QFETCH(QString, patient);
        QFETCH(QString, state);
        auto* view = open<NotesDetail>(noteRow("Patient", client, patient));
        QCOMPARE(view->currentState(), state);
        auto* text = view->findChild<QLabel*>("lblNote");
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // The tags around the text and around "penicillin" must be gone. Line breaks or spaces
        // left at either end are let pass.
        QCOMPARE(text->text().trimmed(), QString("Rex reacts to penicillin."));
        QCOMPARE(view->findChild<QPushButton*>("btnClient")->isVisible(), state == "default");
        // The patient button depends on the state and not on the patient's name, so it is hidden
        // in "noInfo" only.
        QCOMPARE(view->findChild<QPushButton*>("btnPatient")->isVisible(), state != "noInfo");
        // Two rows share the state "default", so the suffix keeps the second screenshot from
        // overwriting the first.
        app->screenshot("notes_detail_" + state + (patient.isEmpty() ? "_nopatient" : ""));
    }

    void theNamesOpenTheRecordsOnTheNotesHospital() {
        auto* view = open<NotesDetail>(noteRow("Patient"));
        press(view, "btnClient");
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, QString("ClientRecord"));
        // The record is opened on the hospital of the note, 61, and not on the member's own, 54.
        QCOMPARE(opened.last().data.toMap().value("hospitalId").toInt(), 61);
        // The opened screen lies over the detail and is popped so that the next button can be
        // pressed.
        app->navigator()->popView();
        QCoreApplication::processEvents();
        press(view, "btnPatient");
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().data.toMap().value("petId").toInt(), 201);
        app->navigator()->popView();
        QCoreApplication::processEvents();
        press(view, "btnAttachments");
        QTRY_COMPARE(opened.size(), 3);
        // The attachment viewer gets a record with the note's BookmarkURLId.
        QCOMPARE(Record::from(opened.last().data).value("BookmarkURLId").toInt(), 77);
    }

    void deleteRemovesOwnNotesAndArchivesTheRest_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("removed");
        QTest::newRow("VeDuzov") << "VeDuzov" << true;
        // The type is compared with regard to case, so this spelling is archived like a note from
        // elsewhere.
        QTest::newRow("veduzov") << "veduzov" << false;
        for (const char* type : {"Patient", "Client", "Labwork", "SOAP", "ImagePDF", "InvoicesItem",
                                 "PostToOrv", "Uncategories"})
            QTest::newRow(type) << type << false;
    }
    void deleteRemovesOwnNotesAndArchivesTheRest() {
        QFETCH(QString, type);
        QFETCH(bool, removed);
        // The notes web service answers a signed-in member only.
        QVERIFY(MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234")));
        ServiceLocator::getInstance()->veDuzovNotesWebService->LoadWSDL();
        auto* view = open<NotesDetail>(noteRow(type));
        press(view, "btnDelete");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Are you sure you want to delete this item?"));
        // Yes is the default button, so a plain confirmation deletes.
        QCOMPARE(Alert::alert->defaultButtonFlag(), Alert::YES);
        GalleryTestApp::answerAlert("YES");
        if (removed) {
            // An own note is deleted through the SOAP service, which leaves no gateway call. That
            // is why request bodies are counted here.
            QTRY_COMPARE(soapCalls("DeleteNote"), 1);
        } else {
            QVERIFY(app->waitForCalls("SetArchiveNote"));
            const QVariantList sent = app->calls("SetArchiveNote").last().arguments;
            // The operation takes a list of ids even for one note, followed by the new archive
            // state.
            QCOMPARE(sent.value(0).toList(), QVariantList{1601});
            QCOMPARE(sent.value(1).toBool(), true);
            QCOMPARE(soapCalls("DeleteNote"), 0);
        }
        // The question and the success message use the same static pointer, so the text is waited
        // for to be sure that the second alert is the one answered.
        QTRY_VERIFY(Alert::alert);
        QTRY_COMPARE(Alert::alert->text(), QString("Your note was deleted successfully"));
        GalleryTestApp::answerAlert("OK");
        // The screen closes once the message is answered, and "load" tells the list to fetch its
        // rows again.
        QTRY_COMPARE(handedBack(), QVariant(QStringLiteral("load")));
    }

    void noAnswersNoChange() {
        auto* view = open<NotesDetail>(noteRow("Patient"));
        press(view, "btnDelete");
        QVERIFY(GalleryTestApp::waitForAlert());
        GalleryTestApp::answerAlert("NO");
        // Gives an unwanted request time to go out before the calls are counted.
        QTest::qWait(200);
        QCOMPARE(app->calls("SetArchiveNote").size(), 0);
        // The screen is left through the navigator here and not by a button of its own, and has to
        // hand back "noLoad" all the same.
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(handedBack(), QVariant(QStringLiteral("noLoad")));
    }

    void aRefusedOrFailedArchiveCountsAsNoChange_data() {
        QTest::addColumn<bool>("asFault");
        QTest::newRow("IsSuccess false") << false;
        QTest::newRow("fault") << true;
    }
    void aRefusedOrFailedArchiveCountsAsNoChange() {
        QFETCH(bool, asFault);
        // The failing answer comes in two forms, a fault or a regular answer that reports no
        // success. Both have to lead to the same error and the same result.
        app->gateway().addOperation(
            ServicesModule::sourceOf("OrvNoteService"), "SetArchiveNote",
            [asFault](const GatewayCall&) { return asFault ? fault() : envelope(false, false); });
        auto* view = open<NotesDetail>(noteRow("Patient"));
        press(view, "btnDelete");
        QVERIFY(GalleryTestApp::waitForAlert());
        GalleryTestApp::answerAlert("YES");
        // The pointer can be null between the closing of the question and the opening of the
        // error, so it is tested before the title is read.
        QTRY_VERIFY(Alert::alert && Alert::alert->title() == "Error");
        app->screenshot(QString("notes_detail_failed_%1").arg(asFault ? "fault" : "refused"));
        GalleryTestApp::closeAlerts();
        QVERIFY(!view->isStatusChange());
        // The button has to work again after a failure, so that the user can try once more without
        // reopening the note.
        QVERIFY(view->findChild<QPushButton*>("btnDelete")->isEnabled());
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QCOMPARE(handedBack(), QVariant(QStringLiteral("noLoad")));
    }

    // Adding a note.
    void saveAsksForTitleThenText() {
        auto* view = open<AddNote>();
        // Title and text are both empty at this point, and the title is asked for first.
        press(view, "btnSave");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Please give the note a title."));
        GalleryTestApp::closeAlerts();
        // With a title in place the second press gets as far as the check of the text.
        QTest::keyClicks(view->findChild<QLineEdit*>("txtTitle"), "Title");
        press(view, "btnSave");
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(Alert::alert->text(), QString("Please write the note's text."));
        GalleryTestApp::closeAlerts();
        QTest::qWait(100);
        // Neither press may send the note, and the pause before this gives a stray call time to
        // show.
        QCOMPARE(app->calls("AddNote").size(), 0);
    }

    void aNoteIsSavedAsTypedForTheRightPatient_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<int>("hospital");
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("animal");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button");
        // Without a patient both ids are 0 and the note goes to the member's own hospital, 54. The
        // empty last column means that the button's caption is not checked.
        QTest::newRow("no patient") << QVariant() << 54 << 0 << 0 << "Uncategories"
                                    << "";
        // A note follows its patient: it is saved under the patient's hospital, 61, even though
        // the member belongs to 54.
        QTest::newRow("patient of another hospital") << record({{"noteType", "Patient"},
                                                                {"OwnerName", "Anna Berg"},
                                                                {"Name", "Rex"},
                                                                {"OwnerId", 101},
                                                                {"AnimalId", 201},
                                                                {"HospitalId", 61}})
                                                     << 61 << 101 << 201 << "Patient"
                                                     << "Anna Berg - Rex";
        // A hospital of 0 counts as not given, so the member's own, 54, is used in its place.
        QTest::newRow("patient without hospital") << record({{"noteType", "Patient"},
                                                             {"OwnerName", "Anna Berg"},
                                                             {"Name", "Rex"},
                                                             {"OwnerId", 101},
                                                             {"AnimalId", 201},
                                                             {"HospitalId", 0}})
                                                  << 54 << 101 << 201 << "Patient"
                                                  << "Anna Berg - Rex";
        // Data that names a patient makes the note a "Patient" note even when no type came with
        // it.
        QTest::newRow("patient without noteType") << record({{"OwnerName", "Anna Berg"},
                                                             {"Name", "Rex"},
                                                             {"OwnerId", 101},
                                                             {"AnimalId", 201},
                                                             {"HospitalId", 54}})
                                                  << 54 << 101 << 201 << "Patient"
                                                  << "Anna Berg - Rex";
    }
    void aNoteIsSavedAsTypedForTheRightPatient() {
        QFETCH(QVariant, data);
        QFETCH(QString, button);
        auto* view = open<AddNote>(data);
        if (!button.isEmpty())
            QCOMPARE(view->findChild<QPushButton*>("btnPatient")->text(), button);
        // Two spaces are enough for a title: the check asks for some text and does not trim, and
        // the spaces are sent as they are.
        QTest::keyClicks(view->findChild<QLineEdit*>("txtTitle"), "  ");
        view->findChild<QTextEdit*>("txtNote")->setPlainText("<b>Fed</b> at 9");
        app->screenshot("add_note");
        press(view, "btnSave");
        // Save is disabled as soon as it is pressed, so a second press cannot send the same note
        // twice while the answer is awaited.
        QVERIFY(!view->findChild<QPushButton*>("btnSave")->isEnabled());
        QVERIFY(app->waitForCalls("AddNote"));
        const QVariantList sent = app->calls("AddNote").last().arguments;
        QTEST(sent.value(Hospital).toInt(), "hospital");
        QTEST(sent.value(ClientId).toInt(), "client");
        QTEST(sent.value(AnimalId).toInt(), "animal");
        QTEST(sent.value(Type).toString(), "type");
        QCOMPARE(sent.value(UserName).toString(), QString("jdoe"));
        QCOMPARE(sent.value(Member).toInt(), 8);
        QCOMPARE(sent.value(Subject).toString(), QString("  "));
        // Tags typed by the user are sent as typed and are not escaped or removed.
        QCOMPARE(sent.value(Text).toString(), QString("<b>Fed</b> at 9"));
        QTRY_VERIFY(Alert::alert && Alert::alert->text() == "Your note was saved successfully.");
        // The note counts as changed as soon as the save has succeeded, before the message is
        // answered.
        QVERIFY(view->isChange());
        GalleryTestApp::answerAlert("OK");
        QTRY_COMPARE(handedBack(), QVariant(QStringLiteral("load")));
    }

    void aPatientPickedInThePickerIsSavedWithTheNote() {
        auto* view = open<AddNote>();
        press(view, "btnPatient");
        // Both the name and the id are passed, so the picked row has to match both and not just a
        // patient called Rex.
        QVERIFY(pickPatientInPicker("Rex", 201));
        QCOMPARE(view->findChild<QPushButton*>("btnPatient")->text(), QString("Anna Berg - Rex"));
        // Picking a patient also turns the type from "Uncategories" into "Patient", which the
        // request below has to carry.
        QCOMPARE(view->noteType(), QString("Patient"));
        QTest::keyClicks(view->findChild<QLineEdit*>("txtTitle"), "Title");
        view->findChild<QTextEdit*>("txtNote")->setPlainText("Text");
        press(view, "btnSave");
        QVERIFY(app->waitForCalls("AddNote"));
        const QVariantList sent = app->calls("AddNote").last().arguments;
        QCOMPARE(sent.value(ClientId).toInt(), 101);
        QCOMPARE(sent.value(AnimalId).toInt(), 201);
        QCOMPARE(sent.value(Type).toString(), QString("Patient"));
    }

    void cancellingThePickerKeepsNoPatient() {
        auto* view = open<AddNote>();
        // The caption is remembered here and compared later, so the test does not depend on its
        // wording.
        const QString before = view->findChild<QPushButton*>("btnPatient")->text();
        press(view, "btnPatient");
        QTRY_VERIFY(SearchPopup::popup);
        press(SearchPopup::popup, "btnCancel");
        // The static pointer goes back to null when the picker has closed. Until then the screen
        // below may not have its final state.
        QTRY_VERIFY(!SearchPopup::popup);
        QCOMPARE(view->findChild<QPushButton*>("btnPatient")->text(), before);
        QCOMPARE(view->noteType(), QString("Uncategories"));
    }

    void aRefusedSaveKeepsTheInputAndHandsBackNoLoad() {
        // The answer is a regular one that reports no success, and the 0 takes the place of a note
        // id. The screen must not take such an answer for a save.
        app->script("OrvNoteService", "AddNote",
                    [](const GatewayCall&) { return envelope(0, false); });
        auto* view = open<AddNote>();
        QTest::keyClicks(view->findChild<QLineEdit*>("txtTitle"), "Title");
        view->findChild<QTextEdit*>("txtNote")->setPlainText("Text");
        press(view, "btnSave");
        QTRY_VERIFY(Alert::alert && Alert::alert->title() == "Error");
        GalleryTestApp::closeAlerts();
        // After a refusal nothing counts as saved: the typed title stays and Save works again, so
        // the user can repeat it without typing anew. Leaving the screen then hands back "noLoad".
        QVERIFY(!view->isChange());
        QVERIFY(view->findChild<QPushButton*>("btnSave")->isEnabled());
        QCOMPARE(view->findChild<QLineEdit*>("txtTitle")->text(), QString("Title"));
        press(view, "btnCancel");
        QCOMPARE(handedBack(), QVariant(QStringLiteral("noLoad")));
    }
};

QTEST_MAIN(TestNotesScreens)
#include "tst_NotesScreens.moc"
