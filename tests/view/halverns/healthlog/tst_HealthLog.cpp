#include "../../dashboard/DashboardTestSupport.h"
#include "../MailTestApp.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "view/halverns/clientmessage/ClientMessageCatalog.h"
#include "view/halverns/healthlog/HealthLog.h"
#include "view/halverns/healthlog/HealthLogDetail.h"
#include "view/halverns/healthlog/HealthLogRenderer.h"
#include "view/halverns/healthlog/HealthLogRendererComp.h"

#include <QLabel>
#include <QPushButton>

using namespace mailtest;
using dashboardtest::field;
using halverns::HealthLog;
using halverns::HealthLogRendererComp;

namespace {
// GetHealthLogByRange on the wire: hospital, status, flag, start, end, page.
enum Wire { Hospital, Status, Flag, Start, End, Page };

// The entries differ in id, client name and status only, so a test can tell them apart by id and
// steer their visibility by status.
QVariant logEntry(int id, const QString& status) {
    return record({{"Id", id},
                   {"Status", status},
                   {"LogDate", "03/10/2026"},
                   {"LogTime", "09:00 AM"},
                   {"HospitalId", 54},
                   {"ClientId", 101},
                   {"ClientName", QString("Client %1").arg(id)},
                   {"ClientArea", "217"},
                   {"ClientPhone", "5550101"},
                   {"AnimalId", 201},
                   {"AnimalName", "Rex"},
                   {"LogInfo", QVariantList{}}});
}

// The ids run on from first: entries(100, 3, "Pending") gives 100, 101 and 102.
QVariantList entries(int first, int count, const QString& status) {
    QVariantList rows;
    for (int i = 0; i < count; ++i)
        rows << logEntry(first + i, status);
    return rows;
}

// Pages count from 1. A call without the field gives 0, which answerPages treats as a page it does
// not have.
int pageOf(const GatewayCall& call) {
    return field(call.arguments.value(Page), "PageIndex").toInt();
}

bool tap(toolkit::ListView* list, int index, const QString& part) {
    return dashboardtest::tapPart<HealthLogRendererComp>(list, index, part);
}

// Reads the ids from the paging rows in list order, after hidden entries have been left out, and
// not from the widgets.
QStringList shownIds(HealthLog* view) {
    QStringList ids;
    toolkit::ArrayCollection* rows = view->paging()->rows();
    for (int i = 0; i < rows->length(); ++i)
        ids << Record::from(rows->getItemAt(i)).value("Id").toString();
    return ids;
}
} // namespace

class TestHealthLog : public QObject {
    Q_OBJECT

    std::unique_ptr<GalleryTestApp> app;

    // The name includes the namespace, as the screen is registered that way. Gives null if another
    // type comes back; the events are run so that the opening can take its course.
    HealthLog* open() {
        auto* view = qobject_cast<HealthLog*>(
            app->navigator()->pushView(QStringLiteral("halverns.HealthLog")));
        QCoreApplication::processEvents();
        return view;
    }
    // Answers page requests from `pages` (page n is pages[n - 1]) with a page count of their
    // number.
    void answerPages(const QList<QVariantList>& pages) {
        // The handler is called long after this function has returned, so it captures the pages by
        // value; a reference would dangle.
        app->script("HalvernsScheduleService", "GetHealthLogByRange",
                    [pages](const GatewayCall& call) {
                        const int page = pageOf(call);
                        // A page outside the list gets no rows but the same page count, so a
                        // request too far would show in the number of calls and not as an error.
                        return envelope(page >= 1 && page <= pages.size() ? pages.at(page - 1)
                                                                          : QVariantList{},
                                        true, int(pages.size()));
                    });
    }
    // Nothing is loading before the first request either, so this has to follow waitForCalls;
    // alone it could return true too early. After five seconds it gives false.
    bool settle(HealthLog* view) {
        return QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000);
    }

private slots:
    // Each data row gets its own app and server as well, so marks and faults of one do not reach
    // the next.
    void init() {
        app = start();
        QVERIFY(app->fixture->isRunning());
    }
    void cleanup() { stop(app); }

    // The end is the day after today and may fall into the next month or year: 31 March gives
    // 04/01, and 29 February 2024 gives 03/01.
    void theDefaultRangeRunsFromTheFirstOfTheMonthToTomorrow_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("mid month") << QDate(2026, 3, 15) << "03/01/2026"
                                   << "03/16/2026";
        QTest::newRow("last of the month") << QDate(2026, 3, 31) << "03/01/2026"
                                           << "04/01/2026";
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "02/01/2024"
                                  << "03/01/2024";
        QTest::newRow("new year's eve") << QDate(2026, 12, 31) << "12/01/2026"
                                        << "01/01/2027";
    }
    void theDefaultRangeRunsFromTheFirstOfTheMonthToTomorrow() {
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // The clock has to be set before the screen opens, since the default range is worked out
        // from it then.
        ScreenClock::setNow(QDateTime(today, QTime(16, 30)));
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        const GatewayCall call = app->calls("GetHealthLogByRange").first();
        QCOMPARE(call.arguments.value(Hospital).toInt(), 54);
        QCOMPARE(call.arguments.value(Status).toString(), QString("Pending"));
        QCOMPARE(call.arguments.value(Flag), QVariant(true));
        QCOMPARE(call.arguments.value(Start).toString(), start);
        QCOMPARE(call.arguments.value(End).toString(), end);
        QCOMPARE(pageOf(call), 1);
        QCOMPARE(field(call.arguments.value(Page), "PageSize").toInt(), 20);
        // Lets the answer come in before cleanup takes the app down.
        QVERIFY(settle(view));
    }

    void reviewedEntriesAreHiddenUntilTheToggleShowsThem() {
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        app->screenshot("healthlog_list");
        // The sample's first page: 20 entries, six of them reviewed, one of another status.
        QCOMPARE(view->paging()->rows()->length(), 14);
        // 2503 is one of the six reviewed entries: 20 less 6 leaves the 14 rows above, 13 pending
        // and the flagged one.
        QVERIFY(!shownIds(view).contains("2503"));
        QVERIFY(shownIds(view).contains("2506")); // "Flagged" always shows
        auto* row = qobject_cast<halverns::HealthLogRenderer*>(view->list()->rendererAt(0));
        QVERIFY(row);
        QCOMPARE(row->property("pending"), QVariant(true));
        // Area and number are joined with a hyphen.
        QCOMPARE(row->findChild<QPushButton*>("lblPhone")->text(), QString("217-5550101"));

        // Without this, the wait and first() below would find the request from opening the screen.
        app->gateway().clearCalls();
        QTest::mouseClick(view->findChild<QPushButton*>("btShow"), Qt::LeftButton);
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        QCOMPARE(pageOf(app->calls("GetHealthLogByRange").first()), 1);
        QVERIFY(shownIds(view).contains("2503"));
        // All 20 entries of the same page are shown now, the six reviewed ones included.
        QCOMPARE(view->paging()->rows()->length(), 20);
        // The row is scrolled into view before its renderer is asked for.
        view->list()->ensureIndexIsVisible(2);
        QCoreApplication::processEvents();
        QCOMPARE(view->list()->rendererAt(2)->property("pending"), QVariant(false));
        app->screenshot("healthlog_list_reviewed_shown");
    }

    void aFirstPageOfReviewedEntriesLoadsTheNextInsteadOfShowingNoData() {
        // Page 1 holds 20 reviewed entries and thus no row to show; the screen has to go on to
        // page 2 by itself, where the three pending ones are.
        answerPages({entries(1, 20, "Reviewed"), entries(100, 3, "Pending")});
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange", 2));
        QVERIFY(settle(view));
        QCOMPARE(shownIds(view), (QStringList{"100", "101", "102"}));
        QVERIFY(view->findChild<QLabel*>("noData")->isHidden());
        QCOMPARE(app->calls("GetHealthLogByRange").size(), 2); // never beyond the last page
    }

    void anAnswerForARangeLeftBehindIsDropped() {
        // Shared with the handler, which keeps the counter alive for as long as it is installed.
        auto answered = std::make_shared<int>(0);
        app->script("HalvernsScheduleService", "GetHealthLogByRange",
                    [answered](const GatewayCall&) {
                        // The first answer holds ids 1 and 2, each later one 50 and 51, so the
                        // rows shown tell which answer was used.
                        ++*answered;
                        return envelope(entries(*answered == 1 ? 1 : 50, 2, "Pending"));
                    });
        // The first call itself comes late, so that it is on the wire when the new range drops it.
        StandinFault late = StandinFault::delay(400, 1);
        // The fault is injected for "*", so this text is what ties the delay to the one operation.
        late.bodyContains = "GetHealthLogByRange";
        app->fixture->server().injectFault("*", late);
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange", 1));
        // A new range while the first answer is on its way.
        QTest::mouseClick(view->windowBar()->goButton(), Qt::LeftButton);
        QVERIFY(app->waitForCalls("GetHealthLogByRange", 2));
        // Longer than the delay of 400 ms, so the late answer has had its chance to overwrite the
        // rows before they are compared.
        QTest::qWait(500);
        QVERIFY(settle(view));
        QCOMPARE(shownIds(view), (QStringList{"50", "51"}));
    }

    void markingSendsTheTickedShownRowsAndReloadsPageOne_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");
        QTest::newRow("mark") << "btnMark"
                              << "Reviewed";
        QTest::newRow("unmark") << "btnUnmark"
                                << "Pending";
    }
    // Checks the whole round: the ticks show the bar, the click sends the ids, and the reload
    // clears both ticks and bar.
    void markingSendsTheTickedShownRowsAndReloadsPageOne() {
        QFETCH(QString, button);
        QFETCH(QString, status);
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        auto* bar = view->findChild<QWidget*>("btContainer");
        QVERIFY(bar->isHidden());
        // Row 1 between the two is left alone, so the ids sent show that unticked rows stay out.
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        QVERIFY(tap(view->list(), 2, "checkStatus"));
        QVERIFY(bar->isVisible());
        app->screenshot("healthlog_ticked");
        // Read before the click, because the reload replaces the rows and may drop the marked
        // ones.
        const QStringList ids = shownIds(view);
        app->gateway().clearCalls();
        QTest::mouseClick(view->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY(app->waitForCalls("UpdateHealthLogStatus"));
        const GatewayCall call = app->calls("UpdateHealthLogStatus").first();
        QCOMPARE(call.arguments.value(0).toInt(), 54);
        // The ids go out as numbers in list order, while shownIds holds them as text.
        QCOMPARE(call.arguments.value(1).toList(),
                 (QVariantList{ids.at(0).toInt(), ids.at(2).toInt()}));
        QCOMPARE(call.arguments.value(2).toString(), status);
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        QCOMPARE(pageOf(app->calls("GetHealthLogByRange").first()), 1);
        QVERIFY(bar->isHidden());
        // The stand-in keeps the change: marked rows are hidden after the reload.
        QCOMPARE(shownIds(view).contains(ids.at(0)), status == "Pending");
        // A successful mark is silent.
        QVERIFY(!Alert::alert);
    }

    void aRefusedMarkKeepsTheRowsAndTheirTicks() {
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        QVERIFY(tap(view->list(), 1, "checkStatus"));
        const QStringList before = shownIds(view);
        app->gateway().clearCalls();
        // Injected after the list has loaded, so that the refusal meets the update and not the
        // page request.
        app->fixture->server().injectFault("*", StandinFault::notSuccess(1));
        QTest::mouseClick(view->findChild<QPushButton*>("btnMark"), Qt::LeftButton);
        QVERIFY(GalleryTestApp::waitForAlert());
        QCOMPARE(shownIds(view), before);
        // The tick is kept in the record's selected field, so it can be read without the row's
        // widget.
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(1)).value("selected").toBool());
        QVERIFY(view->findChild<QWidget*>("btContainer")->isVisible());
        // A reload would have thrown away the ticks that the user needs for another try.
        QVERIFY(app->calls("GetHealthLogByRange").isEmpty());
        app->screenshot("healthlog_mark_refused");
    }

    void aRowOpensTheDetailWithTheEntryItselfAndItsLoadReloads() {
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        QVERIFY(tap(view->list(), 0, "checkStatus"));
        const QVariant first = view->paging()->rows()->getItemAt(0);
        view->list()->ensureIndexIsVisible(0);
        QWidget* row = view->list()->rendererAt(0);
        // The click is sent to the row widget itself, 20 pixels from its right edge and at half
        // its height.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 20, row->height() / 2));
        QTRY_VERIFY(qobject_cast<HealthLogDetail*>(app->navigator()->activeView()));
        auto* detail = app->navigator()->activeView();
        QCOMPARE(Record::from(detail->data()), Record::from(first)); // the same object
        app->gateway().clearCalls();
        // The value handed back decides what the list does: with "noLoad" it keeps its rows and
        // ticks, with "load" it asks for page 1 anew.
        popWith(app->navigator(), "noLoad");
        QCOMPARE(app->navigator()->activeView(), view);
        QTest::qWait(100);
        QVERIFY(app->calls("GetHealthLogByRange").isEmpty());
        QVERIFY(Record::from(view->paging()->rows()->getItemAt(0)).value("selected").toBool());

        view->list()->ensureIndexIsVisible(0);
        // Fetched again instead of reusing the old pointer, as the list may have renewed its
        // renderers meanwhile.
        row = view->list()->rendererAt(0);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 20, row->height() / 2));
        QTRY_VERIFY(qobject_cast<HealthLogDetail*>(app->navigator()->activeView()));
        popWith(app->navigator(), "load");
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        // The tick from the start of the test is gone with the reloaded rows, so the bar is
        // hidden.
        QVERIFY(view->findChild<QWidget*>("btContainer")->isHidden());
    }

    // The patient's link covers its name only: a tap beside it on the same line opens the entry.
    void aTapBesideThePatientNameOpensTheEntry() {
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        view->list()->ensureIndexIsVisible(0);
        QWidget* row = view->list()->rendererAt(0);
        QVERIFY(row);
        auto* patient = row->findChild<QPushButton*>("lblPatient");
        QVERIFY(patient && !patient->text().isEmpty());
        const int textWidth = patient->fontMetrics().horizontalAdvance(patient->text());
        // Allows up to 48 pixels for padding around the text; a link stretched over the whole line
        // would be far wider.
        QVERIFY2(patient->width() < textWidth + 48,
                 qPrintable(
                     QString("%1 px link for %2 px of text").arg(patient->width()).arg(textWidth)));
        // A point 12 pixels to the right of the link at half its height, in the row's coordinates.
        const QPoint beside =
            patient->mapTo(row, QPoint(patient->width() + 12, patient->height() / 2));
        // Keeps the point clear of the last 60 pixels of the row, so that the tap really tests the
        // space beside the name.
        QVERIFY(beside.x() < row->width() - 60);
        // The tap goes to whatever is drawn there, as a finger's would.
        QWidget* hit = row->childAt(beside) ? row->childAt(beside) : row;
        // mouseClick takes a position relative to its target, so the point is converted from the
        // row to the widget that was hit.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(row, beside));
        QTRY_VERIFY(qobject_cast<HealthLogDetail*>(app->navigator()->activeView()));
        // The detail may or may not be in the record of opened screens; last() must not be called
        // on an empty list, hence the first test.
        QVERIFY(opened.isEmpty() || opened.last().name != QString("PetInfo"));
    }

    // opened collects the record screens in order, so its size says when a tap has taken effect
    // and its index which tap it was.
    void theNamesOpenTheRecords() {
        HealthLog* view = open();
        QVERIFY(app->waitForCalls("GetHealthLogByRange"));
        QVERIFY(settle(view));
        QVERIFY(tap(view->list(), 0, "lblClient"));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).name, QString("ClientRecord"));
        QCOMPARE(opened.at(0).data.toMap(), (QVariantMap{{"clientId", 101}, {"hospitalId", 54}}));
        // The list has to be the active screen again before its second link can be tapped.
        app->navigator()->popView();
        QCoreApplication::processEvents();
        QVERIFY(tap(view->list(), 0, "lblPatient"));
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).name, QString("PetInfo"));
        // The patient's id travels as petId, next to the same hospitalId that the client's link
        // sends.
        QCOMPARE(opened.at(1).data.toMap(), (QVariantMap{{"petId", 201}, {"hospitalId", 54}}));
    }
};

// The moc output follows the class, which declares Q_OBJECT in this .cpp file.
QTEST_MAIN(TestHealthLog)
#include "tst_HealthLog.moc"
