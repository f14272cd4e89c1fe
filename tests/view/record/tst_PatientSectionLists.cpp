/*
 * Qt Test cases for the patient's radiology studies with their notes, the reminders and the
 * invoices, run against a gateway with scripted answers. The list tests share one pattern: open
 * the screen, wait for the recorded request, compare its ids and page, then scroll for the next
 * page and count rows and calls. Where only a row's look or measuring matters, the renderer is
 * built by itself and given a record directly. Links tapped in the rows are collected in a member
 * that lives as long as the app of the same test.
 */
#include "../dashboard/DashboardTestSupport.h"
#include "PatientSectionTest.h"
#include "helper/datacollection/LazyArrayCollection.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "toolkit/RichTextField.h"
#include "toolkit/UrlOpener.h"
#include "view/record/petinfo/invoice/InvoiceHistoryView.h"
#include "view/record/petinfo/radiology/PetRadiologyDetailItemRendererComponent.h"
#include "view/record/petinfo/radiology/PetRadiologyDetailView.h"
#include "view/record/petinfo/radiology/PetRadiologyItemRendererComponent.h"
#include "view/record/petinfo/radiology/PetRadiologyView.h"
#include "view/record/petinfo/reminder/ReminderRendererComponent.h"
#include "view/record/petinfo/reminder/ReminderView.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using patienttest::fieldOfRows;
using patienttest::pageReply;
using patienttest::patientSection;
using patienttest::press;
using patienttest::record;
using patienttest::scrollToEnd;

namespace {
// Returns the whole parameter, so a test can compare the page size along with the index. The
// position is 2 for studies and reminders and 3 for invoices, where the owner's id takes one more
// place.
PaginationParam pageOf(const GatewayCall& call, int position) {
    return call.arguments.value(position).value<PaginationParam>();
}

} // namespace

// Holds the app and the link collector for one test at a time; init makes both anew, so link and
// call counts start from zero.
class TestPatientSectionLists : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;
    // Gathers the addresses the app opens, which the tests then compare.
    std::unique_ptr<OpenedLinks> urls;

    // Takes other data than the patient section where a screen needs it, such as a single study or
    // a patient without a known owner.
    template <typename T> T* open(const QVariant& data = patientSection()) {
        return patienttest::openOver<T>(*app, data);
    }
    using StudyRow = PetRadiologyItemRendererComponent;

private slots:
    void init() {
        app = patienttest::startApp();
        QVERIFY(app->fixture->isRunning());
        urls = std::make_unique<OpenedLinks>();
    }
    // Takes things down in the reverse order of init: the collector goes first, while the app is
    // still there.
    void cleanup() {
        urls.reset();
        patienttest::stopApp(app);
    }

    void radiologyPagesThePatientsStudies() {
        auto* view = open<PetRadiologyView>();
        QVERIFY(app->waitForCalls("GetRadiologyExamByAssociatedPet"));
        const GatewayCall first = app->calls("GetRadiologyExamByAssociatedPet").first();
        QCOMPARE(first.arguments.mid(0, 2), (QVariantList{54, 201}));
        QCOMPARE(pageOf(first, 2), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        app->screenshot("radiology");
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetRadiologyExamByAssociatedPet", 2));
        QCOMPARE(pageOf(app->calls("GetRadiologyExamByAssociatedPet").at(1), 2).PageIndex, 2);
        // At least 20 and not exactly 20, since the list may already have gone on to a further
        // page.
        QTRY_VERIFY(view->paging()->rows()->length() >= 20);
    }

    // An empty list is not taken as final: coming back to the screen asks again. A list that has
    // rows is kept instead, as aStudyOpensItsNotesOnce checks.
    void anEmptyStudyListAsksAgainOnEachActivation() {
        app->script("VevadizService", "GetRadiologyExamByAssociatedPet",
                    [](const GatewayCall&) { return pageReply({}, 1); });
        auto* view = open<PetRadiologyView>();
        QTRY_COMPARE(view->currentState(), PetRadiologyView::NODATA);
        app->screenshot("radiology_no_data");
        // Covers the screen with a plain view and uncovers it again, which activates it a second
        // time. Events are processed in between so that the push takes effect before the pop.
        app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        app->navigator()->popView();
        QVERIFY(app->waitForCalls("GetRadiologyExamByAssociatedPet", 2));
    }

    void removalConfirmsAndSendsEachTickedStudysImagingPet() {
        auto* view = open<PetRadiologyView>();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        QVERIFY(!view->actionStrip()->isVisible());
        // Rows 1 and 2 belong to the same imaging pet, row 0 to another.
        QVERIFY(dashboardtest::tapPart<StudyRow>(view->list(), 1, "checkStatus"));
        QVERIFY(dashboardtest::tapPart<StudyRow>(view->list(), 2, "checkStatus"));
        QVERIFY(view->actionStrip()->isVisible());
        app->screenshot("radiology_strip");

        // The press merely raises the question. Cancelling sends nothing and keeps all ten rows.
        press(view, "btnRemove");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), "Confirmation");
        GalleryTestApp::answerAlert("CANCEL");
        QCOMPARE(app->calls("RemoveMultipleAssociatedRadiologyWatchlist").size(), 0);
        QCOMPARE(view->paging()->rows()->length(), 10);

        press(view, "btnRemove");
        GalleryTestApp::answerAlert("YES");
        QVERIFY(app->waitForCalls("RemoveMultipleAssociatedRadiologyWatchlist"));
        // One id goes out for each ticked study, not for each distinct pet, so two studies of pet
        // 9201 give 9201 twice.
        QCOMPARE(app->calls("RemoveMultipleAssociatedRadiologyWatchlist").first().arguments,
                 (QVariantList{54, 201, QVariantList{9201, 9201}}));
        // Success reloads the list from page 1, because the removal can take away more rows than
        // the ticked ones.
        QVERIFY(app->waitForCalls("GetRadiologyExamByAssociatedPet", 2));
        QCOMPARE(pageOf(app->calls("GetRadiologyExamByAssociatedPet").last(), 2).PageIndex, 1);
        // The imaging pet's studies are gone; the strip stays, and says so with nothing ticked.
        QTRY_VERIFY(!fieldOfRows(view->paging()->rows(), "PetId").contains(9201));
        QVERIFY(view->actionStrip()->isVisible());
        press(view, "btnRemove");
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->text(), "Please select a test to unassociate.");
        QCOMPARE(Alert::alert->title(), "Warning");
    }

    void theImageLinkOpensTheFirstImageOnly() {
        auto* view = open<PetRadiologyView>();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        // The link part is tapped, not the row, so the address opens without the detail screen.
        QVERIFY(dashboardtest::tapPart<StudyRow>(view->list(), 0, "lblImageLink"));
        QCOMPARE(urls->addresses(),
                 (QStringList{"http://127.0.0.1/imaging/viewer?study=1203&image=1"}));
        // Studies without images (null, empty) have no link to tap.
        for (int row : {1, 4}) {
            auto* component = dashboardtest::rowComponent<StudyRow>(view->list(), row);
            QVERIFY(component && !component->hasImages());
            // tapPart reports false when the row has no such part to tap.
            QVERIFY(!dashboardtest::tapPart<StudyRow>(view->list(), row, "lblImageLink"));
        }
        // A null image list gives an empty address and not an error.
        QCOMPARE(PetRadiologyItemRendererComponent::firstImage(record({{"Images", QVariant()}})),
                 QString());
        // Still the one address from row 0: the two failed taps opened nothing.
        QCOMPARE(urls->urls.size(), 1);
    }

    void aStudyOpensItsNotesOnce() {
        toolkit::ViewRegistry::add<PetRadiologyDetailView>("PetRadiologyDetailView");
        auto* view = open<PetRadiologyView>();
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        auto* row = dashboardtest::rowComponent<StudyRow>(view->list(), 0);
        // The modality reads as a word, not as its code "DX".
        QCOMPARE(row->findChild<QLabel*>("lblModality")->text(), "Digital X-ray");
        QTest::mouseClick(row->findChild<QWidget*>("studyPart"), Qt::LeftButton, {}, QPoint(4, 4));
        QTRY_VERIFY(qobject_cast<PetRadiologyDetailView*>(app->navigator()->activeView()));
        auto* detail = qobject_cast<PetRadiologyDetailView*>(app->navigator()->activeView());
        QVERIFY(app->waitForCalls("GetRadiologyNoteByStudy"));
        // The whole argument list is compared, which shows that notes are asked for by hospital
        // and study without a page.
        QCOMPARE(app->calls("GetRadiologyNoteByStudy").first().arguments, (QVariantList{54, 1203}));
        QTRY_COMPARE(detail->paging()->rows()->length(), 2);
        auto* note =
            dashboardtest::rowComponent<PetRadiologyDetailItemRendererComponent>(detail->list(), 0);
        QVERIFY(note);
        QCOMPARE(note->findChild<toolkit::RichTextField*>("txtNote")->toPlainText(),
                 "No abnormal findings. Joint spaces normal.");
        // Each note box shows whole inside its row: its text and its frame.
        for (int index = 0; index < 2; ++index) {
            auto* shown = dashboardtest::rowComponent<PetRadiologyDetailItemRendererComponent>(
                detail->list(), index);
            QVERIFY(shown);
            auto* box = shown->findChild<toolkit::RichTextField*>("txtNote");
            // The box's rectangle is moved into the coordinates of the widget that holds the row,
            // which must be an ancestor of the box for mapTo to work. Only then can the two
            // rectangles be compared.
            const QRect inRow(box->mapTo(shown->parentWidget(), QPoint()), box->size());
            QVERIFY2(shown->parentWidget()->rect().contains(inRow),
                     qPrintable(QStringLiteral("row %1: the box %2 px high ends at %3 of %4")
                                    .arg(index)
                                    .arg(box->height())
                                    .arg(inRow.bottom())
                                    .arg(shown->parentWidget()->height())));
            // Being inside the row is not enough: the laid-out text must also fit the visible part
            // of the box, or its last lines would be cut off or need scrolling.
            QVERIFY2(box->document()->size().height() <= box->viewport()->height(),
                     qPrintable(QString::number(index)));
        }
        app->screenshot("radiology_detail");
        app->navigator()->popView();
        QTest::qWait(100);
        // Returning from the notes neither reloads the studies nor drops rows.
        QCOMPARE(app->calls("GetRadiologyExamByAssociatedPet").size(), 1);
        QCOMPARE(view->paging()->rows()->length(), 10);
    }

    // The note's markup may name a local file as a background: measuring the row reads nothing.
    // The file is a pipe, so that a reader is seen: its writer gets through only when one opens it.
    void measuringANoteReadsNoLocalFile() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("background");
        // A pipe that only the current user can read and write. Without it the test could not tell
        // whether anyone opened the path.
        QVERIFY(mkfifo(pipe.toLocal8Bit().constData(), 0600) == 0);
        // Atomic because the writer thread sets it while the test thread reads it.
        std::atomic<bool> opened = false;
        // Opening a pipe for writing blocks until some reader opens the other end, so it has to
        // happen on a thread of its own.
        std::thread writer([&] {
            const int fd = ::open(pipe.toLocal8Bit().constData(), O_WRONLY);
            opened = true;
            if (fd >= 0)
                ::close(fd);
        });
        PetRadiologyDetailItemRendererComponent note;
        note.setData(record({{"Author", "Dr. Hale"},
                             {"Value", QString("<table><tr><td background=\"%1\">Joint spaces "
                                               "normal.</td></tr></table>")
                                           .arg(QUrl::fromLocalFile(pipe).toString())}}));
        note.resize(300, 200);
        // Asking for the height makes the note lay out its markup, which is the moment a
        // background image would be loaded.
        QVERIFY(note.heightForWidth(300) > 0);
        // If something did open the pipe, this gives the writer thread time to wake up and set the
        // flag.
        QTest::qWait(100);
        // Must be taken before the pipe is opened below, since that opening frees the writer and
        // sets the flag as well.
        const bool read = opened;
        // Lets the writer go.
        const int fd = ::open(pipe.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        // O_NONBLOCK lets the read end open at once even with no writer waiting. It is held open
        // until the join, so the writer's own open is sure to find a reader.
        writer.join();
        if (fd >= 0)
            ::close(fd);
        QVERIFY(!read);
        // The text itself is still shown, although the background was not fetched.
        QVERIFY(note.findChild<toolkit::RichTextField*>("txtNote")->toPlainText().contains(
            "Joint spaces normal."));
    }

    void aStudyWithoutNotesShowsNoData() {
        // The detail takes its hospital and study straight from the record it is opened with, so
        // no list is needed beneath it.
        auto* detail =
            open<PetRadiologyDetailView>(record({{"HospitalId", 54}, {"StudyId", 1204}}));
        QTRY_COMPARE(detail->currentState(), PetRadiologyDetailView::NODATA);
    }

    void remindersPageInTheServersOrder() {
        auto* view = open<ReminderView>();
        QVERIFY(app->waitForCalls("GetReminders"));
        const GatewayCall first = app->calls("GetReminders").first();
        QCOMPARE(first.arguments.mid(0, 2), (QVariantList{54, 201}));
        QCOMPARE(pageOf(first, 2), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        // The first row is the server's first one; the list does no sorting of its own here.
        QCOMPARE(Record::from(view->paging()->rows()->getItemAt(0)).value("Description"),
                 QVariant("Rabies booster"));
        app->screenshot("reminders");
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetReminders", 2));
        QCOMPARE(pageOf(app->calls("GetReminders").at(1), 2).PageIndex, 2);
        QTRY_VERIFY(view->paging()->rows()->length() >= 20);
        // After the last page nothing more is asked.
        scrollToEnd(view->list());
        scrollToEnd(view->list());
        // Pages of 10, 10 and 2 rows make 22, and three pages mean three calls however often the
        // end is reached.
        QTRY_COMPARE(view->paging()->rows()->length(), 22);
        QCOMPARE(app->calls("GetReminders").size(), 3);
    }

    // Due dates are given around a clock fixed at noon on 15 June 2026, in the forms a reminder
    // may carry: two text formats and a date value.
    void overdueRemindersAreRedAndSuspendedOnesMarked_data() {
        QTest::addColumn<QVariant>("due");
        QTest::addColumn<QVariant>("suspended");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<QString>("state");
        // 08:00 is four hours before the fixed noon, so a reminder due the same day is overdue by
        // its time, not just by its date.
        QTest::newRow("earlier today") << QVariant("2026-06-15 08:00:00") << QVariant(true) << true
                                       << ReminderRendererComponent::SUSPENDED;
        // 17:00 on the same day is still five hours ahead, so it is not overdue.
        QTest::newRow("later today") << QVariant("2026-06-15 17:00:00") << QVariant(false) << false
                                     << ReminderRendererComponent::DEFAULT;
        // Passes a QDateTime, not text, and leaves the suspended flag null, which counts as not
        // suspended.
        QTest::newRow("a day as a date")
            << QVariant(QDateTime(QDate(2026, 6, 14), QTime(0, 0))) << QVariant() << true
            << ReminderRendererComponent::DEFAULT;
        // The second text format, with the month first.
        QTest::newRow("next week") << QVariant("06/22/2026") << QVariant(false) << false
                                   << ReminderRendererComponent::DEFAULT;
    }
    void overdueRemindersAreRedAndSuspendedOnesMarked() {
        QFETCH(QVariant, due);
        QFETCH(QVariant, suspended);
        QFETCH(bool, overdue);
        QFETCH(QString, state);
        // Set before the row gets its data, so the result does not depend on the day the test
        // runs.
        ScreenClock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
        ReminderRendererComponent row;
        row.setData(record(
            {{"Description", "Rabies booster"}, {"DueDate", due}, {"IsSuspended", suspended}}));
        // The row is never shown, so isVisible would be false for each of its labels. isVisibleTo
        // tells instead whether the label would appear if the row did.
        QCOMPARE(row.state(), state);
        QCOMPARE(row.findChild<QLabel*>("lblSuspended")->isVisibleTo(&row),
                 state == ReminderRendererComponent::SUSPENDED);
        QCOMPARE(row.findChild<QLabel*>("lblReminder")->property("overdue").toBool(), overdue);
        // Style sheet colours reach the palette only when a widget is polished, which normally
        // happens on first show. Without this call the label could still have its default colour.
        row.ensurePolished();
        const QColor text =
            row.findChild<QLabel*>("lblReminder")->palette().color(QPalette::WindowText);
        // Checked both ways: an overdue label has to be red, and one that is not overdue must not
        // be.
        QCOMPARE(text == QColor(0xC62828), overdue); // the skin's warning red
    }

    // Two rules are checked here: the owner in the request comes from the patient's section and
    // not from the current client, and sorting stays within a page.
    void invoicesNameThePatientsOwnerAndSortEachPage() {
        // Another client opened above must not change whose invoices are asked for.
        ModelLocator::getInstance()->setclientInfo(record({{"ClientId", 999}}));
        app->script("TransactionService", "GetInvoiceHistory", [](const GatewayCall& call) {
            const int page = pageOf(call, 3).PageIndex;
            QVariantList rows;
            // Page 1 brings ten months out of order; page 2 brings January and then December, both
            // to be turned round.
            const QList<int> months =
                page == 1 ? QList<int>{3, 5, 4, 6, 1, 7, 9, 8, 2, 10} : QList<int>{1, 12};
            for (int month : months)
                rows << record(
                    {{"Date", QDate(2026, month, 1).toString("yyyy-MM-dd")}, {"Amount", 10}});
            return pageReply(rows, 2);
        });
        auto* view = open<InvoiceHistoryView>();
        QVERIFY(app->waitForCalls("GetInvoiceHistory"));
        const GatewayCall first = app->calls("GetInvoiceHistory").first();
        // Owner 101 is sent, although the application's current client is 999.
        QCOMPARE(first.arguments.mid(0, 3), (QVariantList{54, 101, 201}));
        QCOMPARE(pageOf(first, 3), (PaginationParam{1, 10}));
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        scrollToEnd(view->list());
        QVERIFY(app->waitForCalls("GetInvoiceHistory", 2));
        QTRY_COMPARE(view->paging()->rows()->length(), 12);
        // Each page by itself: page 2's newer invoice stays below page 1.
        const QVariantList dates = fieldOfRows(view->paging()->rows(), "Date");
        QCOMPARE(dates.mid(0, 3), (QVariantList{"2026-10-01", "2026-09-01", "2026-08-01"}));
        // From index 9 on come the last row of page 1, January, and then page 2 sorted newest
        // first: December, January. Sorting the whole list would have put December at the top and
        // moved rows the user had already seen.
        QCOMPARE(dates.mid(9), (QVariantList{"2026-01-01", "2026-12-01", "2026-01-01"}));
    }

    // The screen is opened with a hospital and a patient but no owner. The owner may be taken from
    // the application's current patient only if that is the same animal; otherwise someone else's
    // invoices would be asked for.
    void invoicesOfAPatientNotYetLoadedAreNotAskedFor() {
        // The current patient is 999 and not the opened 201, so its owner 5 must not be used.
        ModelLocator::getInstance()->setpetInfo(record({{"AnimalId", 999}, {"OwnerId", 5}}));
        auto* view = open<InvoiceHistoryView>(record({{"hospitalId", 54}, {"petId", 201}}));
        // Checked without waiting: with no owner to ask for, the screen goes to its empty state
        // while opening.
        QCOMPARE(view->currentState(), PagedListController::NO_DATA);
        QTest::qWait(100);
        QCOMPARE(app->calls("GetInvoiceHistory").size(), 0);
        // The application's current patient is this one: its owner is asked for.
        ModelLocator::getInstance()->setpetInfo(record({{"AnimalId", 201}, {"OwnerId", 101}}));
        auto* again = open<InvoiceHistoryView>(record({{"hospitalId", 54}, {"petId", 201}}));
        QVERIFY(app->waitForCalls("GetInvoiceHistory"));
        // No call was made before this opening, so the first one belongs to the second screen, and
        // its argument 1 is the owner.
        QCOMPARE(app->calls("GetInvoiceHistory").first().arguments.value(1), QVariant(101));
        QTRY_COMPARE(again->currentState(), PagedListController::DEFAULT);
        app->screenshot("invoice_history");
    }
};

// Needs to stay ahead of nothing but the moc include, which brings in the meta-object code for the
// class defined in this source file.
QTEST_MAIN(TestPatientSectionLists)
#include "tst_PatientSectionLists.moc"
