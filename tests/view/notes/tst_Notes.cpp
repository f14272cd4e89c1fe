/*
 * Drives the notes list through its first load, paging, keyword search, filters and the results
 * other screens hand back, then checks the row renderer alone. Tests of the list open it with
 * openNotes(), act on its widgets or the navigator, and look up the arguments of recorded
 * FilterNote calls by position. The clock and the view registry are shared by the whole process,
 * so init() sets them up and cleanup() puts them back. A test that needs its own pages calls
 * pages() before it opens the view, because the first request goes out on display.
 */
#include "../search/PickerTaps.h"
#include "NotesTestApp.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/notes/AddNote.h"
#include "view/notes/NoteItemRendererComp.h"
#include "view/notes/Notes.h"
#include "view/notes/NotesFilterObject.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace notestest;

namespace {
// The wire order of FilterNote: hospital, clue, currentUserId, userId, petId, clientId,
// noteType, startDate, endDate, hasAttachment, ignoreAttachment, isArchive, ignoreArchive, page.
enum Wire {
    // The enumerators count from 0 and serve as indexes into the recorded argument list, which
    // makes Paging 13. A change in the order of the arguments has to be made here as well.
    Hospital,
    Clue,
    CurrentUser,
    User,
    Pet,
    Client,
    Type,
    Start,
    End,
    HasAttachment,
    IgnoreAttachment,
    IsArchive,
    IgnoreArchive,
    Paging
};

// Builds a row in the service's own form, with the date as text and the type under NoteType. The
// caller picks the id, so rows of different pages can be told apart.
QVariant noteRow(int id) {
    return record({{"NoteId", id},
                   {"HospitalId", 54},
                   {"Subject", QString("Note %1").arg(id)},
                   {"Content", "<p>Text &amp; more</p>"},
                   {"NoteType", "Patient"},
                   {"DateAdded", "12/20/2026 9:15:00 AM"},
                   {"UserFullName", "Dr. Hale"},
                   {"PetId", 201},
                   {"ClientId", 101},
                   {"PetName", "Rex"},
                   {"ClientName", "Anna Berg"},
                   {"IsArchived", false}});
}
} // namespace

class TestNotes : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // Returns before the rows have arrived. Callers wait for a recorded call or for the length of
    // the list before they look at either.
    Notes* openNotes() {
        auto* view = app->navigator()->pushView<Notes>();
        QCoreApplication::processEvents();
        return view;
    }
    // Needs at least one recorded FilterNote call, since last() must not be used on an empty list.
    QVariantList lastFilter() { return app->calls("FilterNote").last().arguments; }
    int lastPage() { return lastFilter().value(Paging).value<PaginationParam>().PageIndex; }
    // Pages of `rowsPerPage` rows, `pageCount` of them; `failing` pages fail once.
    void pages(int pageCount, int rowsPerPage = 10, QList<int> failing = {}) {
        app->gateway().addOperation(
            ServicesModule::sourceOf("OrvNoteService"), "FilterNote",
            [=](const GatewayCall& call) mutable {
                // The page asked for is read from the request itself, so the answer fits whatever
                // the view asks, in whatever order.
                const int page = call.arguments.value(Paging).value<PaginationParam>().PageIndex;
                // removeOne() shortens the handler's own copy of the list, which is why the lambda
                // is mutable. With {2}, the first request for page 2 gets a fault, and the next
                // one finds the page gone from the list and gets its rows.
                if (failing.removeOne(page))
                    return fault();
                QVariantList rows;
                // The ids are page * 100 + i, so page 1 gives 100 to 109 and page 2 gives 200 to
                // 209. They stay distinct while a page has no more than 100 rows.
                for (int i = 0; i < rowsPerPage; ++i)
                    rows << noteRow(page * 100 + i);
                // The page count travels with each answer, and the view learns from it when to
                // stop asking.
                return envelope(rows, true, pageCount);
            });
    }

private slots:
    void init() {
        app = std::make_unique<GalleryTestApp>();
        QVERIFY(app->fixture->isRunning());
        // The default date range is counted back from this clock, so it has to be fixed before a
        // view is opened.
        ScreenClock::setNow(QDateTime(QDate(2024, 3, 30), QTime(10, 0)));
        NotesCatalog::registerScreens();
        // The list opens these screens by name. With standIn() their openings are recorded in
        // `opened`, and the tests read the name and the data pushed from there.
        standIn({"NotesFilter", "NotesDetail", "ClientRecord", "PetInfo", "SearchFormConfig"});
    }
    void cleanup() {
        GalleryTestApp::closeAlerts();
        ScreenClock::reset();
        // Names left in the registry would still be there for the next test.
        for (const QString& name : toolkit::ViewRegistry::names())
            toolkit::ViewRegistry::remove(name);
        app.reset();
    }

    void firstDisplayLoadsTheStaffThenTheLast30Days() {
        auto* view = openNotes();
        QVERIFY(app->waitForCalls("GetUsersByHospital"));
        QCOMPARE(app->calls("GetUsersByHospital").last().arguments.value(0).toInt(), 54);
        QVERIFY(app->waitForCalls("FilterNote"));
        const QVariantList wire = lastFilter();
        // Counting 30 days back from 30 March 2024 passes 1 March after 29 days and ends on 29
        // February, as 2024 is a leap year.
        QCOMPARE(wire.value(Start).toString(), QString("02/29/2024"));
        QCOMPARE(wire.value(End).toString(), QString("03/30/2024"));
        QCOMPARE(wire.value(CurrentUser).toInt(), 8);
        // No filter is set yet, so "any type", "any author" and "no keyword" go out as empty text
        // or 0, not as the word "All".
        QCOMPARE(wire.value(Type).toString(), QString());
        QCOMPARE(wire.value(User).toInt(), 0);
        QCOMPARE(wire.value(Clue).toString(), QString());
        // Pages are numbered from 1 and hold ten rows.
        QCOMPARE(wire.value(Paging).value<PaginationParam>(), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->noteList()->length(), 10);
        QCOMPARE(view->currentState(), Notes::DEFAULT);
        // The staff list starts with the "All" row.
        QCOMPARE(view->userHospital().size(), 4);
        QCOMPARE(Record::from(view->userHospital().first()).value("isAll").toBool(), true);
        // Rows come shaped by the converter, the text without markup.
        const Record first = Record::from(view->noteList()->getItemAt(0));
        QCOMPARE(first.value("FromUserFullName").toString(), QString("Dr. Hale"));
        QCOMPARE(first.value("NoteTypeString").toString(), QString("Patient"));
        auto* note = view->list()->rendererAt(0)->findChild<QLabel*>("lblNote");
        QVERIFY(note);
        // The label shows its text as plain text, so markup left in the note would appear to the
        // reader as typed characters.
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QVERIFY(!note->text().contains('<'));
        app->screenshot("notes_list");
    }

    // Runs the whole way from AddNote through the patient picker and back to the list, with none
    // of these screens replaced, so the reload has to find the note that was just saved.
    void aNoteSavedForAPickedPatientListsWithItsNames() {
        auto* view = openNotes();
        QVERIFY(app->waitForCalls("FilterNote"));
        // The first load must be over before AddNote covers the list, so that the rows read at the
        // end can be told from it by the new title.
        QTRY_VERIFY(!view->noteList()->isEmpty());
        auto* add = app->navigator()->pushView<AddNote>();
        QCoreApplication::processEvents();
        QTest::mouseClick(add->findChild<QPushButton*>("btnPatient"), Qt::LeftButton);
        QVERIFY(pickPatientInPicker("Rex", 201));
        QTest::keyClicks(add->findChild<QLineEdit*>("txtTitle"), "Ear check");
        add->findChild<QTextEdit*>("txtNote")->setPlainText("Both ears clean.");
        QTest::mouseClick(add->findChild<QPushButton*>("btnSave"), Qt::LeftButton);
        // The alert reports the result of the save. Answering it closes AddNote and brings the
        // list back to the top.
        QTRY_VERIFY(Alert::alert);
        GalleryTestApp::answerAlert("OK");
        QTRY_COMPARE(app->navigator()->activeView(), view);
        // The list asked again holds the note under the client and the patient picked.
        Record saved;
        // The lambda runs again on each try, because the reloaded rows come in later. The title is
        // looked for under both spellings of its key.
        QTRY_VERIFY([&] {
            for (const QVariant& row : view->noteList()->toList())
                if (Record::from(row).value("Subject").toString() == "Ear check" ||
                    Record::from(row).value("subject").toString() == "Ear check")
                    saved = Record::from(row);
            return !saved.isEmpty();
        }());
        // The typed title and text name neither client nor patient, so these names can only stem
        // from the patient that was picked.
        QCOMPARE(saved.value("ClientName").toString(), QString("Anna Berg"));
        QCOMPARE(saved.value("PetName").toString(), QString("Rex"));
    }

    void theWindowRunsThirtyCalendarDaysBack() {
        // This replaces the time set by init() and has to come before the view opens. In 2023
        // February has 28 days, so 30 days back from 30 March is 28 February. The time of day
        // stays in priorDate(), while the request carries just the date.
        ScreenClock::setNow(QDateTime(QDate(2023, 3, 30), QTime(10, 0)));
        auto* view = openNotes();
        QVERIFY(app->waitForCalls("FilterNote"));
        QCOMPARE(view->priorDate(), QDateTime(QDate(2023, 2, 28), QTime(10, 0)));
        QCOMPARE(lastFilter().value(Start).toString(), QString("02/28/2023"));
    }

    void pagesUntilThePageCount() {
        pages(2);
        auto* view = openNotes();
        QTRY_COMPARE(view->noteList()->length(), 10);
        scrollToEnd(view->list());
        QTRY_COMPARE(view->noteList()->length(), 20);
        QCOMPARE(lastPage(), 2);
        // Both pages are loaded by now, so reaching the end once more must not send a third
        // request.
        scrollToEnd(view->list());
        // A request that must not happen cannot be waited for, so the test gives it 200 ms to turn
        // up and then counts.
        QTest::qWait(200);
        QCOMPARE(app->calls("FilterNote").size(), 2);
    }

    void aFailedNextPageKeepsTheRowsAndPagingGoesOnAfterRetry() {
        // Three pages, of which page 2 fails on its first request: the requests run 1, 2 (fault),
        // 2 again by the retry button, then 3.
        pages(3, 10, {2});
        auto* view = openNotes();
        QTRY_COMPARE(view->noteList()->length(), 10);
        scrollToEnd(view->list());
        QVERIFY(GalleryTestApp::waitForAlert());
        GalleryTestApp::closeAlerts();
        // A fault on a later page must not clear the rows already shown or switch the view to its
        // no-data state.
        QCOMPARE(view->noteList()->length(), 10);
        QCOMPARE(view->currentState(), Notes::DEFAULT);
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry);
        QTRY_VERIFY(retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QTRY_COMPARE(view->noteList()->length(), 20);
        scrollToEnd(view->list());
        // Ending with 30 rows on page 3 shows that the failed request did not move the page number
        // on. Had the retry skipped page 2, the list would have run out of pages at 20 rows.
        QTRY_COMPARE(view->noteList()->length(), 30);
        QCOMPARE(lastPage(), 3);
    }

    void noRowsShowsTheNoDataGroup() {
        // One page with no rows is a successful answer, so the no-data state has to follow from
        // the empty list and not from a fault.
        pages(1, 0);
        auto* view = openNotes();
        QTRY_COMPARE(view->currentState(), Notes::NO_DATA);
        QVERIFY(view->findChild<QLabel*>("noData")->isVisible());
        app->screenshot("notes_nodata");
    }

    void aKeywordSearchIgnoresTheFilterAndPagesAsSearch() {
        pages(2);
        auto* view = openNotes();
        QTRY_COMPARE(view->noteList()->length(), 10);
        // The fields of the filter are set to values that differ from the defaults, so one that
        // leaks into the keyword search shows up in the request.
        NotesFilterObject filter;
        filter.startDate = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
        filter.endDate = QDateTime(QDate(2024, 2, 1), QTime(0, 0));
        filter.noteType = "Client";
        filter.noteUser = "Dr. Hale";
        filter.userId = 8;
        // With the type "Client" this would go out as client id 101, which is why the search below
        // checks that the client is 0.
        filter.addedParam = "101";
        filter.isAttachment = true;
        // The filter screen is opened and left again with a filter object, as if the user had
        // applied it. That makes the second request, and the search makes the third.
        app->navigator()->pushView(QStringLiteral("NotesFilter"));
        popWith(app->navigator(), QVariant::fromValue(filter));
        QTRY_COMPARE(app->calls("FilterNote").size(), 2);

        auto* keyword = view->findChild<QLineEdit*>("txtSearch");
        QTest::keyClicks(keyword, "  rex");
        QTest::mouseClick(view->findChild<QPushButton*>("btnSearch"), Qt::LeftButton);
        QTRY_COMPARE(app->calls("FilterNote").size(), 3);
        QVariantList wire = lastFilter();
        // The keyword is sent as typed, with the two leading spaces.
        QCOMPARE(wire.value(Clue).toString(), QString("  rex"));
        // A search covers all dates, so both ends of the range go out empty, although the applied
        // filter had January 2024 set.
        QCOMPARE(wire.value(Start).toString(), QString());
        QCOMPARE(wire.value(End).toString(), QString());
        QCOMPARE(wire.value(Type).toString(), QString());
        QCOMPARE(wire.value(User).toInt(), 0);
        QCOMPARE(wire.value(Client).toInt(), 0);
        QCOMPARE(wire.value(IgnoreAttachment).toBool(), false);
        // The search has to replace the rows by its own first page before the scroll, or the
        // scroll could act on the old list.
        QTRY_COMPARE(view->noteList()->length(), 10);
        scrollToEnd(view->list());
        QTRY_COMPARE(app->calls("FilterNote").size(), 4);
        wire = lastFilter();
        // The next page has to repeat the keyword. Without it, page 2 would belong to the filtered
        // list and not to the search.
        QCOMPARE(wire.value(Clue).toString(), QString("  rex"));
        QCOMPARE(wire.value(Paging).value<PaginationParam>().PageIndex, 2);
    }

    void anAppliedFilterBuildsTheRequest_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("wireType");
        QTest::addColumn<int>("wireUser");
        QTest::addColumn<int>("wireClient");
        QTest::addColumn<int>("wirePet");
        // "All" is a word for the screen: on the wire the type becomes empty text and the author
        // 0.
        QTest::newRow("all, all") << "All"
                                  << "All"
                                  << ""
                                  << "" << 0 << 0 << 0;
        QTest::newRow("client") << "Client"
                                << "Dr. Hale"
                                << "101"
                                << "Client" << 8 << 101 << 0;
        // The same addedParam is a client id or a pet id depending on the type: "201" with
        // "Patient" fills the pet and leaves the client at 0.
        QTest::newRow("patient") << "Patient"
                                 << "All"
                                 << "201"
                                 << "Patient" << 0 << 0 << 201;
        // A type that belongs to neither clients nor patients must not pass on an id left over in
        // addedParam.
        QTest::newRow("other type drops the id") << "Labwork"
                                                 << "All"
                                                 << "201"
                                                 << "Labwork" << 0 << 0 << 0;
    }
    void anAppliedFilterBuildsTheRequest() {
        QFETCH(QString, type);
        QFETCH(QString, user);
        QFETCH(QString, added);
        auto* view = openNotes();
        QTRY_VERIFY(!view->noteList()->isEmpty());
        NotesFilterObject filter;
        filter.startDate = QDateTime(QDate(2024, 1, 5), QTime(8, 0));
        filter.endDate = QDateTime(QDate(2024, 1, 20), QTime(8, 0));
        filter.noteType = type;
        filter.noteUser = user;
        // The filter marks "all authors" with -1, which the request has to turn into 0.
        filter.userId = user == "All" ? -1 : 8;
        filter.addedParam = added;
        app->navigator()->pushView(QStringLiteral("NotesFilter"));
        popWith(app->navigator(), QVariant::fromValue(filter));
        // The first call is the load on display, so the one made by the filter is the second.
        QTRY_COMPARE(app->calls("FilterNote").size(), 2);
        const QVariantList wire = lastFilter();
        QTEST(wire.value(Type).toString(), "wireType");
        QTEST(wire.value(User).toInt(), "wireUser");
        QTEST(wire.value(Client).toInt(), "wireClient");
        QTEST(wire.value(Pet).toInt(), "wirePet");
        // Only the date goes out; the 8:00 in the filter is dropped.
        QCOMPARE(wire.value(Start).toString(), QString("01/05/2024"));
        QCOMPARE(wire.value(End).toString(), QString("01/20/2024"));
        QCOMPARE(wire.value(Paging).value<PaginationParam>().PageIndex, 1);
    }

    // Of the values listed here just the text "load" makes the list ask again. Other texts, both
    // booleans and a record that happens to have a noteType field must leave it alone, and only a
    // NotesFilterObject counts as a filter.
    void onlyTheFilterAndTheLoadTextsChangeTheList_data() {
        QTest::addColumn<QVariant>("handedBack");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("noLoad") << QVariant("noLoad") << false;
        QTest::newRow("load") << QVariant("load") << true;
        QTest::newRow("refresh text") << QVariant("requreiRefresh") << false;
        QTest::newRow("true") << QVariant(true) << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("record data")
            << record({{"reqRefresh", "noRefresh"}, {"noteType", "Client"}}) << false;
    }
    void onlyTheFilterAndTheLoadTextsChangeTheList() {
        QFETCH(QVariant, handedBack);
        QFETCH(bool, reloads);
        pages(3);
        auto* view = openNotes();
        QTRY_COMPARE(view->noteList()->length(), 10);
        // Two pages are loaded first so that the outcomes differ: a reload goes back to page 1
        // with 10 rows, while an untouched list keeps its 20.
        scrollToEnd(view->list());
        QTRY_COMPARE(view->noteList()->length(), 20);
        app->navigator()->pushView(QStringLiteral("NotesDetail"), noteRow(1));
        popWith(app->navigator(), handedBack);
        QTest::qWait(200);
        QCOMPARE(app->calls("FilterNote").size(), reloads ? 3 : 2);
        // The staff list is fetched once on first display and not again when another screen
        // returns.
        QCOMPARE(app->calls("GetUsersByHospital").size(), 1);
        if (reloads) {
            QCOMPARE(lastPage(), 1);
            QTRY_COMPARE(view->noteList()->length(), 10);
        } else {
            QCOMPARE(view->noteList()->length(), 20);
        }
    }

    void aRowOpensTheNoteAndItsNamesTheRecords() {
        auto* view = openNotes();
        QTRY_VERIFY(!view->noteList()->isEmpty());
        tapRowAt(view, 0, "lblClientName");
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, QString("ClientRecord"));
        QCOMPARE(opened.last().data.toMap().value("clientId").toInt(), 101);
        QCOMPARE(opened.last().data.toMap().value("hospitalId").toInt(), 54);
        // The opened screen covers the list, so it has to be popped before the next row can be
        // tapped.
        app->navigator()->popView();
        QCoreApplication::processEvents();
        tapRowAt(view, 0, "lblPatientName");
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().name, QString("PetInfo"));
        QCOMPARE(opened.last().data.toMap().value("petId").toInt(), 201);
        app->navigator()->popView();
        QCoreApplication::processEvents();
        // A tap on the text of the row opens the note itself, where a tap on a name opens that
        // client or patient.
        tapRowAt(view, 0, "lblNote");
        QTRY_COMPARE(opened.size(), 3);
        QCOMPARE(opened.last().name, QString("NotesDetail"));
        // The id is compared with the row in the list and not with a fixed number, so the test
        // does not depend on which note comes first.
        QCOMPARE(Record::from(opened.last().data).value("NoteId"),
                 view->noteList()->getItemAt(0).value<Record>().value("NoteId"));
    }

    void theViewMenuLeadsWithTheFilter() {
        auto* view = openNotes();
        QTRY_VERIFY(!view->noteList()->isEmpty());
        const QList<QAction*> items = view->viewMenuItems();
        QCOMPARE(items.size(), 9);
        QCOMPARE(items.first()->objectName(), QString("filterItem"));
        QCOMPARE(items.last()->objectName(), QString("logoutItem"));
        items.first()->trigger();
        QTRY_COMPARE(opened.size(), 1);
        const Record sent = Record::from(opened.last().data);
        // With no filter applied yet, the filter screen is handed "All" for type and author. The
        // request for the same state carries empty text and 0 instead.
        QCOMPARE(sent.value("noteType").toString(), QString("All"));
        QCOMPARE(sent.value("noteUser").toString(), QString("All"));
        // The start date passed on is the one the list is using, so the filter screen opens with
        // the range the user sees. The staff list goes along with its "All" row, which makes 4
        // entries.
        QCOMPARE(sent.value("startDate").toDateTime(), view->priorDate());
        QCOMPARE(sent.value("userHospital").toList().size(), 4);
    }

    // A row links the names the note has, on one line with a separator between two, and
    // no empty link that would open no record.
    void rowStatesFollowTheNames_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("links");
        QTest::newRow("both") << "Anna Berg"
                              << "Rex"
                              << "default"
                              << "client|patient";
        // The spaces around the name are there to be trimmed. A missing patient does not change
        // the state; it only hides the patient link and the separator.
        QTest::newRow("client only") << " Anna Berg "
                                     << ""
                                     << "default"
                                     << "client";
        // A name of spaces counts as no name, so the row goes to "noClient".
        QTest::newRow("patient only") << "  "
                                      << "Rex"
                                      << "noClient"
                                      << "patient";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "noInfo"
                                 << "";
    }
    void rowStatesFollowTheNames() {
        QFETCH(QString, client);
        QFETCH(QString, patient);
        NoteItemRendererComp row;
        row.resize(360, 160);
        const QVariant data = record({{"ClientName", client}, {"PatientName", patient}});
        row.setData(data);
        QTEST(row.currentState(), "state");
        // setData() trims the name in the record it was given, and the change can be read through
        // `data`. The list's own rows are altered in the same way.
        QCOMPARE(Record::from(data).value("ClientName").toString(), client.trimmed());
        // The patient's name was given under PatientName, and PetName has to stay empty: the row
        // does not copy one into the other.
        QCOMPARE(Record::from(data).value("PetName").toString(), QString(""));
        QStringList links;
        // The row is not on screen, so isVisible() would be false for all its labels.
        // isVisibleTo() tells whether a label would show if the row did.
        const auto shown = [&](const char* name) {
            auto* label = row.findChild<QLabel*>(name);
            return label && label->isVisibleTo(&row);
        };
        if (shown("lblClientName"))
            links << "client";
        if (shown("lblLinkSeparator"))
            links << "|";
        if (shown("lblPatientName"))
            links << "patient";
        // The shown parts are joined from left to right, so both names give "client|patient" and a
        // single name gives no separator.
        QTEST(links.join(QString()), "links");
        QVERIFY(row.findChild<QLabel*>("imgArrow"));
    }

    // A link is as wide as its name: a tap beside it opens the note.
    void aNameLinkIsNoWiderThanTheName() {
        NoteItemRendererComp row;
        row.resize(360, 160);
        row.setData(record({{"ClientName", "Anna Berg"}, {"PatientName", "Rex"}}));
        // The labels get their real widths when the row is shown and its layout has run.
        row.show();
        QCoreApplication::processEvents();
        for (const char* name : {"lblClientName", "lblPatientName"}) {
            auto* link = row.findChild<QLabel*>(name);
            QVERIFY(link);
            // The row is 360 px wide, so a link has to stay under 180 px. One stretched over the
            // row would catch taps meant for the note.
            QVERIFY2(link->width() < row.width() / 2,
                     qPrintable(QString("%1 is %2 px wide").arg(name).arg(link->width())));
        }
    }

private:
    // Stands outside the private slots, so the test runner does not take it for a test.
    void tapRowAt(Notes* view, int index, const char* label) {
        // A renderer may be missing for a row out of sight, so the row is scrolled into view first
        // and its renderer waited for.
        view->list()->ensureIndexIsVisible(index);
        QTRY_VERIFY(view->list()->rendererAt(index));
        auto* target = view->list()->rendererAt(index)->findChild<QLabel*>(label);
        QVERIFY(target);
        // The tap lands near the top left corner, where the label's text begins, rather than in
        // the middle of the label.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestNotes)
#include "tst_Notes.moc"
