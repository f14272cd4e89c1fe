#include "../TourTextChecks.h"
#include "VeDuzovTestApp.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/VeDuzovModel.h"
#include "services/ServicesModule.h"
#include "view/veduzov/AssociatedBookmarkItemView.h"
#include "view/veduzov/BookmarkEditView.h"
#include "vo/veduzov/AssocBookmarkVO.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>

namespace {

// Wraps a map as a Record inside a QVariant. Bookmark and folder are wrapped one by one before
// they go into the outer map, so the view receives records within a record.
QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// Id 1 is also the main folder id that init() sets, so a bookmark added here and a restored one
// end up in the same folder.
const QVariantMap kFolder{{"id", 1}, {"name", "My Bookmarks"}, {"Type", "Folder"}};
// Its id 4 differs from the main folder's 1, which lets the restore test tell whether the move
// goes to the main folder or back here.
const QVariantMap kDeletedFolder{{"id", 4}, {"name", "Old"}, {"Type", "DeletedFolder"}};

// Bookmark rows as the bookmark converter hands them on.
const QVariantMap kPlain{{"URLName", "Drug interaction checker"},
                         {"SavedURL", "http://pharm.example.net/interactions"},
                         {"SavedURLID", 3206},
                         {"NotesId", -1},
                         {"isFolder", false}};
// Carries a note id of its own, 3401. Saving the note again yields 3402, so the two ids show
// whether the old or the new note was attached.
const QVariantMap kWithNote{{"URLName", "Heartworm guidelines"},
                            {"SavedURL", "http://guides.example.com/heartworm"},
                            {"SavedURLID", 3201},
                            {"NotesId", 3401},
                            {"isFolder", false}};
// The address has no scheme, which goOpensTheAddress relies on. Its note, 3404, comes back
// encrypted, with search words and an expiry date.
const QVariantMap kEncrypted{{"URLName", "Emergency protocols"},
                             {"SavedURL", "www.vetemergency.example.org/protocols"},
                             {"SavedURLID", 3208},
                             {"NotesId", 3404},
                             {"isFolder", false}};
// Names a client and a patient, and the store already knows the association: the editor shows one
// row without having to create a link.
const QVariantMap kLinked{{"URLName", "Rex - lab notes"},
                          {"SavedURL", "http://guides.example.com/cbc"},
                          {"SavedURLID", 3202},
                          {"NotesId", -1},
                          {"dataType", "Canine"},
                          {"clientId", 101},
                          {"petId", 201},
                          {"hospitalId", 54},
                          {"isEmbedURL", true},
                          {"isFolder", false}};
// Same client and patient as kLinked, but the hospital id is NaN and no association is stored. The
// editor has to make the link itself and take the hospital, 54, from elsewhere.
const QVariantMap kLegacy{{"URLName", "Anna Berg - vaccination record"},
                          {"SavedURL", "http://records.example.com/vaccines"},
                          {"SavedURLID", 3211},
                          {"NotesId", -1},
                          {"dataType", "Canine"},
                          {"clientId", 101},
                          {"petId", 201},
                          {"hospitalId", qQNaN()},
                          {"isEmbedURL", true},
                          {"isFolder", false}};

// Input for edit mode, type 2. Passing kDeletedFolder as the folder turns the same bookmark into a
// restore case.
QVariant editing(const QVariantMap& bookmark, const QVariantMap& folder = kFolder) {
    return record({{"type", 2}, {"bookmark", record(bookmark)}, {"folder", record(folder)}});
}

// Input for add mode, type 1. There is no bookmark entry, because none exists until the save.
QVariant adding() {
    return record({{"type", 1}, {"folder", record(kFolder)}});
}

} // namespace

// The bookmark editor against the stand-in's bookmark store, notes and links.
class TestBookmarkEditView : public QObject {
    Q_OBJECT
    std::unique_ptr<VeDuzovTestApp> t;
    // A plain pointer to the view opened last. The helpers below read it without a null check.
    BookmarkEditView* view = nullptr;

    // The cast is unchecked, so the name given to the app must be that of a BookmarkEditView.
    BookmarkEditView* open(const QVariant& data) {
        view = static_cast<BookmarkEditView*>(t->open("BookmarkEditView", data));
        return view;
    }
    // Waits up to ten seconds for the view to leave its "loading" state and returns false if it
    // doesn't. Note and links are fetched during loading, so tests that look at them wait here
    // first.
    bool settled() {
        return QTest::qWaitFor([&] { return view->currentState() != "loading"; }, 10000);
    }
    // Looks a child up by object name. A wrong name or type gives null, which the callers use
    // straight away, so a renamed widget crashes the test rather than failing a check.
    template <typename T> T* field(const char* name) { return view->findChild<T*>(name); }
    // Clears the field, then sends real key events, so the line edit reacts as it does to a user
    // and not as it does to setText().
    void type(const char* name, const QString& text) {
        auto* edit = field<QLineEdit>(name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void press(const char* name) { QTest::mouseClick(field<QPushButton>(name), Qt::LeftButton); }
    // Saves and waits for the success alert; OK leaves the screen.
    bool savedAndLeft(const QString& message) {
        // The text is compared before the alert is answered. With another message, such as an
        // error, the method returns false and leaves that alert standing.
        if (!VeDuzovTestApp::waitForAlert() || Alert::alert->text() != message)
            return false;
        FrameTestApp::answerAlert("OK");
        return t->isLeft(view);
    }
    // What the screen below is told after a change: the item is not a folder, and the list has to
    // be refreshed.
    bool handedBackRefresh() const {
        const Record back = Record::from(t->handedBack());
        return back.value("isFolder") == QVariant(false) && back.value("isRefresh").toBool();
    }
    // Keeps the order of the menu, so comparing the result with a list checks the order as well as
    // the items.
    QStringList menuNames() const {
        QStringList names;
        for (QAction* action : view->viewMenuItems())
            names << action->objectName();
        return names;
    }
    // Counts the link rows at whatever depth they sit below the view; each one stands for an
    // associated client and patient.
    int linkRows() { return view->findChildren<AssociatedBookmarkItemView*>().size(); }

private slots:
    void init() {
        VeDuzovTestApp::start(t);
        // The model is reached through a singleton, so both values are set again before each test.
        // One test switches the main folder off, and the restore tests after it depend on this
        // reset.
        ModelLocator::getInstance()->VEDUZOV()->setMAINFOLDERID(1);
        ModelLocator::getInstance()->VEDUZOV()->setMainFolderFound(true);
    }
    void cleanup() {
        // The screen clock is static state and is put back here. The view pointer is cleared
        // before the app goes, so it never points at a destroyed widget.
        ScreenClock::reset();
        view = nullptr;
        t.reset();
    }

    // "items" is the expected menu in order. "destructive" names those among them that must carry
    // the delete style.
    void menuByMode_data() {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("destructive");
        QTest::newRow("add") << adding() << QStringList{"addNotesItem"} << QStringList{};
        QTest::newRow("edit without note")
            << editing(kPlain) << QStringList{"deleteBookmarkItem", "addNotesItem"}
            << QStringList{"deleteBookmarkItem"};
        QTest::newRow("edit with note")
            << editing(kWithNote) << QStringList{"deleteBookmarkItem", "deleteNotesItem"}
            << QStringList{"deleteBookmarkItem", "deleteNotesItem"};
        // The bookmark has a note, yet neither delete item appears: the deleted folder outweighs
        // the note, and restoring is the one thing offered.
        QTest::newRow("deleted folder")
            << editing(kWithNote, kDeletedFolder) << QStringList{"restoreBookmarkItem"}
            << QStringList{"restoreBookmarkItem"};
    }
    void menuByMode() {
        QFETCH(QVariant, data);
        QFETCH(QStringList, items);
        QFETCH(QStringList, destructive);
        open(data);
        QVERIFY(settled());
        QCOMPARE(menuNames(), items);
        // Both sides are booleans, so this fails in either direction: a delete item without the
        // style, or an item like addNotesItem that has it.
        for (QAction* action : view->viewMenuItems())
            QCOMPARE(action->property("styleName").toString() == "deleteViewMenuButton",
                     destructive.contains(action->objectName()));
    }

    void addWithoutNoteSendsNoteIdMinusOne() {
        open(adding());
        // While adding, the screen is headed by the name of the folder that will receive the
        // bookmark.
        QCOMPARE(view->title(), QString("My Bookmarks"));
        type("txtTitle", "Vet forum");
        type("txtAddress", "www.vetforum.example.org");
        t->app->screenshot("bookmark_edit_add");
        press("btnSave");
        QVERIFY(savedAndLeft("Your bookmark was added successfully"));
        // The arguments are folder id, title, address and note id. With no note the last is "-1";
        // an edit without a note sends "0" instead.
        QCOMPARE(t->calls("AddBookmarkToFolder").value(0),
                 (QStringList{"1", "Vet forum", "www.vetforum.example.org", "-1"}));
        QVERIFY(t->noteCalls("SaveNoteToCategory").isEmpty());
        QVERIFY(handedBackRefresh());
    }

    // The order matters because the bookmark call carries the note's id, which exists only after
    // the note has been saved.
    void addWithNoteSavesTheNoteFirst() {
        open(adding());
        t->chooseMenuItem("addNotesItem");
        QVERIFY(field<QWidget>("noteArea")->isVisible());
        type("txtTitle", "Vet forum");
        auto* note = field<CustomTextArea>("txtNote");
        // The click puts the focus into the text area, and the keys then go to the same viewport.
        QTest::mouseClick(note->viewport(), Qt::LeftButton);
        QTest::keyClicks(note->viewport(), "Ask for Dr. Hale");
        press("btnSave");
        QVERIFY(savedAndLeft("Your bookmark was added successfully"));
        const QStringList sent = t->noteCalls("SaveNoteToCategory").value(0);
        // "-1" asks for a new note. The note has no title field of its own here and goes out under
        // the bookmark's title.
        QCOMPARE(sent.value(0), QString("-1"));
        QCOMPARE(sent.value(1), QString("Vet forum"));
        QCOMPARE(sent.value(2), QString("VeDuzov"));
        // Checked with contains(), so any text the editor puts around the typed words doesn't
        // matter.
        QVERIFY(sent.value(3).contains("Ask for Dr. Hale"));
        QCOMPARE(sent.value(4), QString()); // no expiry
        QCOMPARE(t->calls("AddBookmarkToFolder").value(0).value(3), QString("3402"));
    }

    // Three ways to the same save. Without a note the id is "0" and no note is saved; a cleared
    // note sends "-1", also without a note save; a kept note is saved again, and its new id 3402
    // replaces 3401.
    void editRoadsSendTheNoteId_data() {
        QTest::addColumn<QVariantMap>("bookmark");
        QTest::addColumn<bool>("clearNote");
        QTest::addColumn<QString>("noteId");
        QTest::addColumn<int>("noteSaves");
        QTest::newRow("no note") << kPlain << false << "0" << 0;
        QTest::newRow("note cleared") << kWithNote << true << "-1" << 0;
        QTest::newRow("note kept") << kWithNote << false << "3402" << 1;
    }
    void editRoadsSendTheNoteId() {
        QFETCH(QVariantMap, bookmark);
        QFETCH(bool, clearNote);
        QFETCH(QString, noteId);
        QFETCH(int, noteSaves);
        open(editing(bookmark));
        QVERIFY(settled());
        // Clearing asks first and only hides the note area; the server learns of it through the
        // "-1" in the later save.
        if (clearNote) {
            t->chooseMenuItem("deleteNotesItem");
            QCOMPARE(Alert::alert->text(), QString("Are you sure you want to clear this note?"));
            FrameTestApp::answerAlert("YES");
            QVERIFY(!field<QWidget>("noteArea")->isVisible());
        }
        press("btnSave");
        QVERIFY(savedAndLeft("Your bookmark was edited successfully"));
        const QStringList sent = t->calls("EditBookMark").value(0);
        // The expected values come from the row itself, so a title and address nobody touched must
        // go out just as they came in.
        QCOMPARE(sent, (QStringList{"8", bookmark.value("SavedURLID").toString(),
                                    bookmark.value("URLName").toString(),
                                    bookmark.value("SavedURL").toString(), "true", noteId}));
        QCOMPARE(t->noteCalls("SaveNoteToCategory").size(), noteSaves);
    }

    // Loads an encrypted note, checks how it is shown, then unticks encryption and saves. The
    // "||ENC||" mark must not reach the text; the ticked check box and the visible search words
    // take its place.
    void anEncryptedNoteShowsWithoutItsMarkAndUntickedSavesAsNew() {
        open(editing(kEncrypted));
        QVERIFY(settled());
        QCOMPARE(t->noteCalls("GetNote").value(0), QStringList{"3404"});
        auto* note = field<CustomTextArea>("txtNote");
        QVERIFY(note->toPlainText().contains("Crash cart code"));
        QVERIFY(!note->toPlainText().contains("||ENC||"));
        QVERIFY(field<QCheckBox>("chkEncrypt")->isChecked());
        QVERIFY(field<QWidget>("searchArea")->isVisible());
        QCOMPARE(field<QLineEdit>("txtSearchWords")->text(), QString("crash cart"));
        QVERIFY(field<QRadioButton>("rbExpiry")->isChecked());
        QCOMPARE(field<DateSelectComponent>("dtExpiry")->selectedDate().date(),
                 QDate::currentDate().addDays(30));
        // The expiry choices and the whole date show at a phone's width.
        auto* expiry = field<DateSelectComponent>("dtExpiry");
        // Climbs from the date field to the top and scrolls each scroll area on the way, so that
        // nested areas all bring the field into sight.
        for (QWidget* outer = expiry->parentWidget(); outer; outer = outer->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(outer))
                area->ensureWidgetVisible(expiry);
        // Lets pending layout and scroll events run, so the search for cut texts measures the
        // final positions.
        QCoreApplication::processEvents();
        const QStringList cut = tourtext::cutTexts(&t->app->frame);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        t->app->screenshot("bookmark_edit_note");
        // Unticking hides the search words. They must also be sent empty below, although the field
        // held "crash cart".
        field<QCheckBox>("chkEncrypt")->click();
        QVERIFY(!field<QWidget>("searchArea")->isVisible());
        press("btnSave");
        QVERIFY(savedAndLeft("Your bookmark was edited successfully"));
        const QStringList sent = t->noteCalls("SaveNoteToCategory").value(0);
        // The unencrypted text becomes a new note with "-1" rather than overwriting 3404, and the
        // bookmark is then pointed at the new id, 3402.
        QCOMPARE(sent.value(0), QString("-1"));
        QCOMPARE(sent.value(5), QString()); // not encrypted
        QCOMPARE(sent.value(6), QString()); // no search words
        QCOMPARE(t->calls("EditBookMark").value(0).value(5), QString("3402"));
    }

    // The note goes first, so when its save yields no id there is nothing to attach and the
    // bookmark must not be sent at all.
    void aNoteSaveWithoutAnIdStopsTheSave() {
        open(adding());
        t->chooseMenuItem("addNotesItem");
        type("txtTitle", "No bar");
        press("btnSave");
        QVERIFY(VeDuzovTestApp::waitForAlert());
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(Alert::alert->text().startsWith("Saving the note failed"));
        FrameTestApp::answerAlert("OK");
        // Gives a bookmark call that should not happen time to show up before the list is checked.
        QTest::qWait(100);
        QVERIFY(t->calls("AddBookmarkToFolder").isEmpty());
        QVERIFY(!t->isLeft(view));
        // The screen stays usable: the button works again and the title is still there for another
        // try.
        QVERIFY(field<QPushButton>("btnSave")->isEnabled());
        QCOMPARE(field<QLineEdit>("txtTitle")->text(), QString("No bar"));
    }

    void aRefusedOrFailedSaveKeepsTheScreen_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("false answer") << "Refused";
        QTest::newRow("fault") << "Broken";
    }
    void aRefusedOrFailedSaveKeepsTheScreen() {
        QFETCH(QString, title);
        open(editing(kPlain));
        QVERIFY(settled());
        type("txtTitle", title);
        press("btnSave");
        QVERIFY(VeDuzovTestApp::waitForAlert());
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY(Alert::alert->text().startsWith("Saving the bookmark failed"));
        FrameTestApp::answerAlert("OK");
        QVERIFY(!t->isLeft(view));
        // The busy state set for the save must be gone, or the user could not go on from here.
        QCOMPARE(view->currentState(), QString("default"));
        QVERIFY(field<QPushButton>("btnSave")->isEnabled());
        QCOMPARE(field<QLineEdit>("txtTitle")->text(), title);
    }

    // The limit is 50 characters: 50 pass without a question, 51 ask. OK sends the first 50 and
    // drops the "b"; Cancel sends nothing, which the empty "sent" column stands for.
    void titleLimit_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("sent");
        const QString fifty(50, QChar('a'));
        QTest::newRow("50") << fifty << false << "" << fifty;
        QTest::newRow("51, OK") << fifty + "b" << true << "OK" << fifty;
        QTest::newRow("51, Cancel") << fifty + "b" << true << "CANCEL"
                                    << "";
        // The emoji takes two UTF-16 units, so 49 + 2 = 51 is over the limit. A plain cut at 50
        // would keep half of the pair; the whole emoji has to go, leaving 49 letters.
        QTest::newRow("emoji at the cut")
            << QString(49, QChar('a')) + QString::fromUtf8("\xF0\x9F\x90\xB6") << true << "OK"
            << QString(49, QChar('a'));
    }
    void titleLimit() {
        QFETCH(QString, title);
        QFETCH(bool, asks);
        QFETCH(QString, answer);
        QFETCH(QString, sent);
        open(adding());
        field<QLineEdit>("txtTitle")->setText(title);
        press("btnSave");
        if (asks) {
            // There is no wait here: the question must be up by the time the click returns, before
            // any server call.
            QVERIFY(Alert::alert);
            QVERIFY(Alert::alert->text().startsWith("A link title can be at most 50 characters"));
            FrameTestApp::answerAlert(qPrintable(answer));
        }
        // After Cancel the focus goes back to the title, so the user can shorten it at once.
        if (sent.isEmpty()) {
            QTest::qWait(200);
            QVERIFY(t->calls("AddBookmarkToFolder").isEmpty());
            QVERIFY(field<QLineEdit>("txtTitle")->hasFocus());
            return;
        }
        QVERIFY(savedAndLeft("Your bookmark was added successfully"));
        QCOMPARE(t->calls("AddBookmarkToFolder").value(0).value(1), sent);
    }

    // Nothing is sent, but the attempt to save already marks the screen as changed. Leaving with
    // popView() then asks for a refresh, whereas Cancel hands back false.
    void anEmptyTitleWarnsAndStillCountsAsAChange() {
        open(adding());
        press("btnSave");
        QCOMPARE(Alert::alert->title(), QString("Warning"));
        QCOMPARE(Alert::alert->text(), QString("Please enter a bookmark name."));
        FrameTestApp::answerAlert("OK");
        t->app->navigator()->popView();
        QVERIFY(handedBackRefresh());
    }

    // Cancel is pressed right after Save, without waiting for the answer. The screen must still
    // close at once and report no change.
    void cancelHandsBackNoChange() {
        open(editing(kPlain));
        QVERIFY(settled());
        press("btnSave");
        press("btnCancel"); // while the save is out
        QVERIFY(t->isLeft(view));
        QCOMPARE(Record::from(t->handedBack()).value("isRefresh"), QVariant(false));
    }

    // The limit is the day, not the moment: today at midnight is already over, yet it doesn't ask.
    // Yesterday does.
    void expiryInThePastAsks_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("asks");
        QTest::newRow("today") << 0 << false;
        QTest::newRow("yesterday") << -1 << true;
    }
    void expiryInThePastAsks() {
        QFETCH(int, days);
        QFETCH(bool, asks);
        open(adding());
        t->chooseMenuItem("addNotesItem");
        type("txtTitle", "Vet forum");
        // The day is counted from the screen clock and not from the system date, the same source
        // the expected value below uses.
        field<DateSelectComponent>("dtExpiry")
            ->setSelectedDate(QDateTime(ScreenClock::today().addDays(days), QTime(0, 0)));
        // Picking a date is enough to select the expiry choice; the test never clicks the radio
        // button.
        QVERIFY(field<QRadioButton>("rbExpiry")->isChecked());
        press("btnSave");
        if (asks) {
            // NO must stop the save before the note goes out. The second press asks again, and
            // only YES lets the past date through.
            QCOMPARE(Alert::alert->title(), QString("Confirmation"));
            FrameTestApp::answerAlert("NO");
            QTest::qWait(200);
            QVERIFY(t->noteCalls("SaveNoteToCategory").isEmpty());
            press("btnSave");
            FrameTestApp::answerAlert("YES");
        }
        QVERIFY(savedAndLeft("Your bookmark was added successfully"));
        QCOMPARE(t->noteCalls("SaveNoteToCategory").value(0).value(4),
                 ScreenClock::today().addDays(days).toString("MM/dd/yyyy"));
    }

    // In a deleted folder the save button restores, and the fields are read-only. There is no wait
    // for loading, because neither the note nor the links are fetched in this mode, as the checks
    // at the end confirm.
    void restoreRecoversThenMoves() {
        open(editing(kWithNote, kDeletedFolder));
        QVERIFY(field<QLineEdit>("txtTitle")->isReadOnly());
        t->app->screenshot("bookmark_edit_restore");
        press("btnSave");
        QCOMPARE(Alert::alert->text(), QString("Are you sure you want to restore this bookmark?"));
        FrameTestApp::answerAlert("YES");
        QVERIFY(savedAndLeft("Your bookmark was restored successfully"));
        // Recovery names the bookmark alone; the move then puts it into folder 1, the main folder,
        // and not into folder 4 it was opened from.
        QCOMPARE(t->calls("RecoverDeletedBookmark").value(0), (QStringList{"8", "3201"}));
        QCOMPARE(t->calls("MoveBookMark").value(0), (QStringList{"8", "3201", "1"}));
        QVERIFY(t->noteCalls("GetNote").isEmpty());
        QVERIFY(t->linkCalls("GetAssByBookmarkId").isEmpty());
        QVERIFY(handedBackRefresh());
    }

    // The move depends on a successful recovery. The server fault is set before the restore
    // starts, so the chain must break at its first call and leave the screen open.
    void aRefusedRecoveryMovesNothing() {
        t->fixture->server().injectFault(StandinPaths::VeDuzovService,
                                         StandinFault::httpStatus(500, 1));
        open(editing(kWithNote, kDeletedFolder));
        t->chooseMenuItem("restoreBookmarkItem");
        FrameTestApp::answerAlert("YES");
        QVERIFY(VeDuzovTestApp::waitForAlert());
        QCOMPARE(Alert::alert->title(), QString("Error"));
        FrameTestApp::answerAlert("OK");
        QTest::qWait(200);
        QVERIFY(t->calls("MoveBookMark").isEmpty());
        QVERIFY(!t->isLeft(view));
    }

    void restoreIsRefusedWithoutAMainFolder() {
        // Overrides what init() set. Without a main folder there is no target for the move, so
        // even the recovery must not be sent.
        ModelLocator::getInstance()->VEDUZOV()->setMainFolderFound(false);
        open(editing(kWithNote, kDeletedFolder));
        press("btnSave");
        FrameTestApp::answerAlert("YES");
        // This second alert follows the YES to the question, so it is fetched afresh and closed
        // through its own button.
        Alert* refusal = VeDuzovTestApp::shownAlert();
        QVERIFY(refusal);
        QCOMPARE(refusal->title(), QString("Information"));
        QTest::mouseClick(refusal->findChild<QPushButton*>("OK"), Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(t->calls("RecoverDeletedBookmark").isEmpty());
    }

    // The menu item deletes nothing by itself; the call goes out after YES and names the bookmark
    // by its SavedURLID, 3206.
    void deleteAsksThenDeletes() {
        open(editing(kPlain));
        QVERIFY(settled());
        t->chooseMenuItem("deleteBookmarkItem");
        QCOMPARE(Alert::alert->text(), QString("Are you sure you want to delete this bookmark?"));
        FrameTestApp::answerAlert("YES");
        QVERIFY(savedAndLeft("Your bookmark was deleted successfully"));
        QCOMPARE(t->calls("DeleteBookMark").value(0), (QStringList{"8", "3206"}));
        QVERIFY(handedBackRefresh());
    }

    void linkedRecordsAreListed() {
        open(editing(kLinked));
        QVERIFY(settled());
        QCOMPARE(linkRows(), 1);
        // The association is already stored, so opening the bookmark must not create it again.
        QVERIFY(t->linkCalls("AssociateBookmark").isEmpty());
        auto* row = view->findChild<AssociatedBookmarkItemView*>();
        QCOMPARE(row->findChild<QPushButton*>("btnClient")->text(), QString("Anna Berg"));
        QCOMPARE(row->findChild<QPushButton*>("btnPhone")->text(), QString("217-5550101"));
        QCOMPARE(row->findChild<QPushButton*>("btnPatient")->text(), QString("Rex"));
        // The phone button hands the number to the system as a tel: address, recorded in
        // t->opened.
        QTest::mouseClick(row->findChild<QPushButton*>("btnPhone"), Qt::LeftButton);
        QCOMPARE(t->opened.value(0), QString("tel:217-5550101"));
    }

    // Follows the whole repair of a bookmark that has ids but no stored association: look up,
    // link, report the association, look up again, show the row.
    void aLinkWithoutAssociationIsLinkedOnce() {
        open(editing(kLegacy));
        // The row appears only after the second lookup, so waiting for it covers the whole round.
        QVERIFY(QTest::qWaitFor([&] { return linkRows() == 1; }, 10000));
        QVERIFY(settled());
        const QList<GatewayCall> sent = t->linkCalls("AssociateBookmark");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].arguments.value(0).toInt(), 3211);
        // The third argument is a list of links; its first entry holds the ids as doubles, hence
        // 54.0 and not 54.
        const auto link = sent[0].arguments.value(2).toList().value(0).value<AssocBookmarkVO>();
        QCOMPARE(link.HospitalId, 54.0); // the legacy form names none
        QCOMPARE(link.ClientId, 101.0);
        QCOMPARE(link.PetId, 201.0);
        QCOMPARE(sent[0].arguments.value(3).toString(), QString("Canine"));
        // This call goes to another service than the link itself and may come later, so it is
        // waited for.
        QVERIFY(t->waitForCalls("AddAnimalAssociation"));
        QCOMPARE(t->calls("AddAnimalAssociation").value(0),
                 (QStringList{"8", "3211", "54", "101", "201", "Canine"}));
        // One lookup that found nothing and one after linking. A third would mean the round had
        // started over.
        QCOMPARE(t->linkCalls("GetAssByBookmarkId").size(), 2);
        t->app->screenshot("bookmark_edit_links");
        // Nothing was saved by hand, but the new link is a change too, so the list below has to
        // refresh.
        t->app->navigator()->popView();
        QVERIFY(handedBackRefresh());
    }

    void aLinkStillWithoutAssociationIsNotLinkedAgain() {
        // Replaces the lookup with one that succeeds but stays empty, even after linking. An
        // editor that links whenever it finds nothing would then never stop.
        t->gateway().addOperation(ServicesModule::sourceOf("BSBookmarkService"),
                                  "GetAssByBookmarkId", [](const GatewayCall&) {
                                      return QVariant::fromValue(Record::fromMap(
                                          {{"IsSuccess", true}, {"Result", QVariantList{}}}));
                                  });
        open(editing(kLegacy));
        QVERIFY(
            QTest::qWaitFor([&] { return t->linkCalls("GetAssByBookmarkId").size() == 2; }, 10000));
        QVERIFY(settled());
        // Leaves time for a third round to show before the single link call is counted.
        QTest::qWait(200);
        QCOMPARE(t->linkCalls("AssociateBookmark").size(), 1);
        QCOMPARE(linkRows(), 0);
    }

    // A NaN hospital can be filled in, as the test for kLegacy shows, but a NaN client cannot. The
    // editor looks up once, finds nothing and must leave it at that.
    void noLinkFromIdsThatAreNoNumbers() {
        QVariantMap bookmark = kLegacy;
        bookmark["clientId"] = qQNaN();
        open(editing(bookmark));
        QVERIFY(settled());
        QTest::qWait(100);
        QCOMPARE(t->linkCalls("GetAssByBookmarkId").size(), 1);
        QVERIFY(t->linkCalls("AssociateBookmark").isEmpty());
        QVERIFY(t->calls("AddAnimalAssociation").isEmpty());
    }

    void aLinkedClientOpensOnTheTabsFirstScreen() {
        open(editing(kLinked));
        QVERIFY(QTest::qWaitFor([&] { return linkRows() == 1; }, 10000));
        auto* row = view->findChild<AssociatedBookmarkItemView*>();
        QTest::mouseClick(row->findChild<QPushButton*>("btnClient"), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Two screens in all: ClientRecord on top and one beneath it.
        QCOMPARE(t->app->navigator()->length(), 2);
        toolkit::View* shown = t->app->navigator()->activeView();
        QCOMPARE(QString(shown->metaObject()->className()), QString("ClientRecord"));
        // The client screen gets its ids from the link row, so the hospital has to travel along
        // with the client.
        const Record link = Record::from(shown->data());
        QCOMPARE(link.value("clientId").toInt(), 101);
        QCOMPARE(link.value("hospitalId").toInt(), 54);
    }

    void goOpensTheAddress() {
        open(editing(kEncrypted));
        QVERIFY(settled());
        press("btnGo");
        QCOMPARE(t->opened.value(0), QString("http://www.vetemergency.example.org/protocols"));
    }
};

QTEST_MAIN(TestBookmarkEditView)
#include "tst_BookmarkEditView.moc"
