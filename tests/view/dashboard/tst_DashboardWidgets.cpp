// CTest cases: taskWindowListsEachDayOnce widerWindowAndStartAfterEnd taskDetailReloadsOnlyOnChange
// pullThresholdsFollowTheDensity watchlistPagesToTheLastPageAndNoFurther watchlistRowLinksAndPhones
// recentlyViewedAsksTheServerOnEveryOpening alertHistoryAsksPageOneWithTheUser
// whiteboardPagesReplaceEachOther whiteboardRowsOpenTheirRecords
// aFailedPageClearsBusyAndRetriesThatPage aFittingPageWaitsForTheMember
// goWhileLoadingDropsTheOlderAnswer aFaultedFirstLoadOffersRetry noDataStates
// rowsShowPatientAndClientPictures recentlyViewedLinksByPetIdNotAnimalId
// pullReleaseKeepsTheRowsAndAsksAgain aPullDuringADelayedPageKeepsPageOne
// aSelectedWatchlistRowDrawsOnlyItsLine
#include "../record/RecordTestApp.h"
#include "DashboardTestSupport.h"
#include "StandinExchange.h"
#include "helper/PetPictureHelper.h"
#include "helper/ShownDate.h"
#include "helper/alert/Alert.h"
#include "helper/component/DateSelectComponent.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "services/SampleWorld.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "view/components/PullRefreshGroup.h"
#include "view/dashboard/DashboardCatalog.h"
#include "view/dashboard/alert/AlertDashboardView.h"
#include "view/dashboard/alert/AlertHistoryRenderComponent.h"
#include "view/dashboard/task/TaskDashbboardView.h"
#include "view/dashboard/task/TaskDashboardItemRenderer.h"
#include "view/dashboard/viewed/RecentlyViewedComponent.h"
#include "view/dashboard/viewed/RecentlyViewedDashboard.h"
#include "view/dashboard/watchlist/WatchlistItemRenderer.h"
#include "view/dashboard/watchlist/WatchlistItemRendererComponent.h"
#include "view/dashboard/watchlist/WatchlistView.h"
#include "view/dashboard/whiteboard/WhiteboardDashboardView.h"
#include "view/dashboard/whiteboard/WhiteboardRendererComponent.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

using dashboardtest::field;

namespace {
// A day counted from the screens' own clock, in the form the task call carries: dayText(0) is
// today and dayText(3) the end of the default task window.
QString dayText(int days) {
    return ScreenClock::today().addDays(days).toString("MM/dd/yyyy");
}

// Returns a list of its own, so a page that arrives later does not change what a test has kept for
// comparison.
QVariantList rowsOf(PagedListController* paging) {
    return paging->rows()->toList();
}

// A row without the field still gives an entry, an invalid value, so the result keeps the length
// and order of the rows.
QVariantList valuesOf(PagedListController* paging, const char* name) {
    return dashboardtest::fieldOfEach(rowsOf(paging), name);
}

// The days (from today) of the copies of task `taskId`: a plain row's copies carry its
// assigned day, a series' copies their occurrence's day.
QList<int> daysOf(PagedListController* paging, int taskId) {
    // One number for each copy, in list order. An empty result means that the task is not listed,
    // and a repeated number means several copies with the same day.
    QList<int> days;
    for (const QVariant& row : rowsOf(paging)) {
        const Record task = Record::from(row);
        if (task.value("TaskId").toInt() == taskId)
            days << int(ScreenClock::today().daysTo(task.value("SortDate").toDateTime().date()));
    }
    // The time of day is dropped by date() above, so 00:00 and 09:00 of the same day give the same
    // number.
    return days;
}

// The member drags the list to its end (a list that fits shows its end at once: the drag
// bounces back there).
void scrollToEnd(toolkit::ListView* list) {
    // Lets pending layout finish first, so that the distance to the end is measured on the rows as
    // they are shown.
    QCoreApplication::processEvents();
    // A position of -1 lies just above the top, so even a list with no room to scroll makes a real
    // movement. It stays far short of the pull thresholds of 10 to 20, so no refresh hint comes
    // up.
    list->setVerticalScrollPosition(-1);
    // Rows measure as they come into view, so the end moves while the list is dragged there.
    for (int step = 0; step < 5 && list->distanceToEnd() > 0; ++step) {
        // Each step goes to the end as known so far and then lets the new rows measure. Five steps
        // at most keep a list whose end goes on moving from holding up the test.
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QCoreApplication::processEvents();
    }
    // Gives a request for the next page time to start. Tests that expect no further page count the
    // calls after this wait.
    QTest::qWait(100);
}

// A field of the data a record screen was opened with.
QVariant linkField(const QVariant& data, const char* name) {
    // Screens may be opened with a map or with a record or value object; both are read by the same
    // field name here.
    if (data.metaType().id() == QMetaType::QVariantMap)
        return data.toMap().value(QString::fromLatin1(name));
    return field(data, name);
}

// Pulls the list down to `position` and lifts the finger there.
void pullTo(toolkit::ListView* list, double position, bool release) {
    // Positions above the top are negative. Without `release` the list stays where it was pulled,
    // so the hint can be looked at before the finger lifts.
    list->setVerticalScrollPosition(position);
    if (release)
        emit list->released();
}

// Two calls' arguments alike, a paging record by its page and size.
bool sameArguments(const QVariantList& a, const QVariantList& b) {
    // Lists of different length are never alike, and the loop below relies on every index of `a`
    // being valid in `b`.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // A valid PageIndex marks a paging record. It is compared by its two fields, because two
        // requests may carry separate record objects for the same page; other arguments are
        // compared as plain values.
        const QVariant page = field(a.at(i), "PageIndex");
        const bool same = page.isValid()
                              ? page == field(b.at(i), "PageIndex") &&
                                    field(a.at(i), "PageSize") == field(b.at(i), "PageSize")
                              : a.at(i) == b.at(i);
        if (!same)
            return false;
    }
    return true;
}

// Pulls the list past the release point and lifts the finger.
void pullAndRelease(toolkit::ListView* list, PullRefreshGroup* pull) {
    // The release point is the hint's height plus twice the threshold. With a height of 40 and a
    // threshold of 10 it is 60, so the list goes to -61, one pixel past it.
    pullTo(list, -(pull->height() + 2 * PullRefreshGroup::threshold() + 1), true);
}

// A successful answer without rows, which has to lead to the no-data state and not to a failed
// page.
QVariant emptyPage() {
    return RecordTestApp::envelope(QVariantList(), true, QString(), 0);
}
} // namespace

class TestDashboardWidgets : public QObject {
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so call counts, scripts and injected faults start
    // afresh in each test.
    std::unique_ptr<RecordTestApp> t;

    // Returns null when the calls or the end of loading do not come in time. `calls` is the total
    // since the test began, so a second opening of the same screen has to pass the higher number.
    template <typename Screen> Screen* openWidget(const char* operation, int calls = 1) {
        auto* view = t->app->push<Screen>();
        // The call is waited for before the loading flag, since the flag is also false while no
        // request has started.
        if (!t->waitForCalls(QString::fromLatin1(operation), calls))
            return nullptr;
        if (!QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000))
            return nullptr;
        // Lets the list lay out the rows of the page that has just arrived, so callers can ask for
        // renderers at once.
        QCoreApplication::processEvents();
        return view;
    }

    // Opens a widget screen by its registered name and waits for its first page.
    WidgetListScreen* openNamed(const QString& screen, const QString& operation) {
        // Registration comes first because pushView finds the screen by its name. A name that
        // leads to another kind of view fails the cast and gives null, like a load that does not
        // end.
        DashboardCatalog::registerScreens();
        auto* view =
            qobject_cast<WidgetListScreen*>(t->app->navigator()->pushView(screen, QVariant()));
        if (!view || !t->waitForCalls(operation))
            return nullptr;
        if (!QTest::qWaitFor([view] { return !view->paging()->isLoading(); }, 5000))
            return nullptr;
        return view;
    }

    // The row is scrolled into view first. Renderers are reused, so the pointer should be fetched
    // again after the list has been scrolled or reloaded.
    template <typename Component> Component* row(toolkit::ListView* list, int index) {
        return dashboardtest::rowComponent<Component>(list, index);
    }

private slots:
    void init() {
        // The stand-in's sample dates count from the real today; the screens read this clock.
        ScreenClock::setNow(QDateTime::currentDateTime());
        // Made after the clock is set, so the application and its screens start with the same
        // today as the sample dates.
        t = std::make_unique<RecordTestApp>();
        // Links lead to these targets instead of the real record screens, so a tap can be checked
        // by the name and data kept in `opened`.
        registerTargets({"ClientRecord", "PetInfo", "TelumaTaskDetail"});
    }
    void cleanup() {
        // Density and clock are static and outlive the application. Left as they were, the 320 dpi
        // of the last density row would change the pull thresholds of later tests.
        toolkit::Density::setDpi(0);
        ScreenClock::reset();
        t.reset();
    }

    void taskWindowListsEachDayOnce() {
        auto* view = openWidget<TaskDashbboardView>("GetGlobalTask");
        QVERIFY(view);
        QCOMPARE(view->title(), "Task");
        const QVariantList args = t->calls("GetGlobalTask").first().arguments;
        // Argument 0 is the hospital, and arguments 2 and 3 are the first and last day of the
        // window. Argument 1 is not checked here.
        QCOMPARE(args.value(0).toInt(), 54);
        QCOMPARE(args.mid(2), QVariantList({dayText(0), dayText(3)}));
        QCOMPARE(view->currentDate(), QDateTime(ScreenClock::today(), QTime(0, 0)));
        QCOMPARE(view->futureDate(), QDateTime(ScreenClock::today().addDays(3), QTime(0, 0)));

        // Today 09:00 until three days later: once for each day of the window.
        QCOMPARE(daysOf(view->paging(), 1601), QList<int>({0, 0, 0, 0}));
        // Assigned at 00:00 today: listed.
        QCOMPARE(daysOf(view->paging(), 1602), QList<int>({0}));
        // Assigned at 09:00 on the window's last day, after its end at 00:00: not listed.
        QCOMPARE(daysOf(view->paging(), 1603), QList<int>());
        // Series begun before the window are not listed at all.
        QCOMPARE(daysOf(view->paging(), 1604), QList<int>());
        QCOMPARE(daysOf(view->paging(), 1605), QList<int>());
        // A series shows its first occurrence; its exception takes its place on day 1.
        QCOMPARE(daysOf(view->paging(), 1606), QList<int>({0, 2, 3}));
        // Task 1607 is that exception and fills the gap between days 0 and 2 of task 1606. Only
        // its copy on day 1 is asked for, so further copies would not fail this line.
        QVERIFY(daysOf(view->paging(), 1607).contains(1));
        // Ordered by the copies' times.
        const QVariantList sortDates = valuesOf(view->paging(), "SortDate");
        // Each row is compared with the one before it. Equal times pass, so nothing is fixed about
        // the order within the same moment.
        for (int i = 1; i < sortDates.size(); ++i)
            QVERIFY(sortDates.at(i - 1).toDateTime() <= sortDates.at(i).toDateTime());

        // A series' rows differ only in their day, written as the app writes a day.
        QStringList firstLines;
        // Keeps the text and not the label, because the label's row may be reused when the loop
        // scrolls on.
        QString secondLine;
        for (int i = 0; i < view->paging()->rows()->length(); ++i) {
            const Record task = Record::from(view->paging()->rows()->getItemAt(i));
            const int id = task.value("TaskId").toInt();
            if (id != 1606 && id != 1601)
                continue;
            // Only a row in view is sure to have a renderer, so it is scrolled in and laid out
            // before rendererAt is asked.
            view->list()->ensureIndexIsVisible(i);
            QCoreApplication::processEvents();
            auto* rowWidget = qobject_cast<TaskDashboardItemRenderer*>(view->list()->rendererAt(i));
            QVERIFY(rowWidget);
            auto* second = rowWidget->findChild<QLabel*>("lblSecond");
            // A QLabel left to detect the format itself could treat text from the server as
            // markup. Plain text shows it as it is.
            QCOMPARE(second->textFormat(), Qt::PlainText);
            if (id == 1601) {
                secondLine = second->text();
                continue;
            }
            const QString first = rowWidget->findChild<QLabel*>("lblFirst")->text();
            const QString day = ShownDate::day(task.value("AssignedDateObject").toDateTime());
            QVERIFY2(first.startsWith(day + " ("), qPrintable(first));
            QVERIFY(first.endsWith(") - Medication round"));
            // Cuts the day off and keeps the rest of the line, which has to be the same for each
            // copy.
            firstLines << first.mid(day.size());
        }
        // Days 0, 2 and 3 give three lines. Reduced to a set they give one entry, so the copies
        // differ in nothing but the day.
        QCOMPARE(firstLines.size(), 3);
        QCOMPARE(QSet<QString>(firstLines.begin(), firstLines.end()).size(), 1);
        // The server's markup and entities do not show.
        QCOMPARE(secondLine, "Callback, Surgery - Call each owner & note it in the chart.");
        t->app->screenshot("TaskDashbboardView");
    }

    void widerWindowAndStartAfterEnd() {
        auto* view = openWidget<TaskDashbboardView>("GetGlobalTask");
        QVERIFY(view);
        DateWindowBar* bar = view->windowBar();
        // A picked date does not reload by itself; Go does, with the picked window.
        bar->endField()->setSelectedDate(QDateTime(ScreenClock::today().addDays(4), QTime(0, 0)));
        // A reload started by the picked date would show up during this wait as a second call.
        QTest::qWait(50);
        QCOMPARE(t->calls("GetGlobalTask").size(), 1);
        QTest::mouseClick(bar->goButton(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetGlobalTask", 2));
        // The call count says only that the request went out, so the rows are read after loading
        // has ended.
        QTRY_VERIFY(!view->paging()->isLoading());
        QCOMPARE(t->calls("GetGlobalTask").last().arguments.mid(2),
                 QVariantList({dayText(0), dayText(4)}));
        // The end is now midnight of day 4, so 09:00 on day 3 lies inside the window and task 1603
        // appears.
        QCOMPARE(daysOf(view->paging(), 1603), QList<int>({3}));
        // Still 4 copies and not 5: the task ends on day 3, so the added day brings none.
        QCOMPARE(daysOf(view->paging(), 1601).size(), 4);

        // Start after end: nothing in the window.
        bar->startField()->setSelectedDate(QDateTime(ScreenClock::today().addDays(5), QTime(0, 0)));
        // The window now runs from day 5 to day 4. It is still sent to the server, hence the third
        // call, and the date bar stays visible so that another window can be picked.
        QTest::mouseClick(bar->goButton(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetGlobalTask", 3));
        QTRY_COMPARE(view->currentState(), PagedListController::NO_DATA);
        QVERIFY(view->findChild<QLabel*>("noData")->isVisible());
        QVERIFY(!view->list()->isVisible());
        QVERIFY(bar->goButton()->isVisible());
        t->app->screenshot("TaskDashbboardView-no_data");
    }

    void taskDetailReloadsOnlyOnChange() {
        auto* view = openWidget<TaskDashbboardView>("GetGlobalTask");
        QVERIFY(view);
        tapRow(view->list(), 0);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, "TelumaTaskDetail");
        // The detail screen receives the list's row itself, not just its id.
        QVERIFY(toolkit::ArrayCollection::sameRow(opened.last().data,
                                                  view->paging()->rows()->getItemAt(0)));
        // No return object was set, so coming back has to leave the list alone: the count is still
        // 1 after the wait.
        t->app->navigator()->popView();
        QTest::qWait(100);
        QCOMPARE(t->calls("GetGlobalTask").size(), 1);

        // A picked date counts for the reload after a change, as for Go.
        view->windowBar()->endField()->setSelectedDate(
            QDateTime(ScreenClock::today().addDays(4), QTime(0, 0)));
        tapRow(view->list(), 0);
        QTRY_COMPARE(opened.size(), 2);
        // Stands in for a detail screen that changed the task. The object is set before the pop
        // because the task list learns of the change as the detail screen closes.
        t->app->navigator()->activeView()->setReturnObject(TaskDashbboardView::REQUIRE_REFRESH);
        t->app->navigator()->popView();
        QVERIFY(t->waitForCalls("GetGlobalTask", 2));
        QCOMPARE(t->calls("GetGlobalTask").last().arguments.mid(2),
                 QVariantList({dayText(0), dayText(4)}));
    }

    void pullThresholdsFollowTheDensity_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("threshold");
        // The threshold grows in proportion to the density, from 10 at 160 dpi: 10 * 240 / 160 is
        // 15, and 10 * 320 / 160 is 20.
        QTest::newRow("160 dpi") << 160 << 10;
        QTest::newRow("240 dpi") << 240 << 15;
        QTest::newRow("320 dpi") << 320 << 20;
    }
    void pullThresholdsFollowTheDensity() {
        QFETCH(int, dpi);
        QFETCH(int, threshold);
        // Set before the screen is opened, so that the hint and the rows are built at this
        // density.
        toolkit::Density::setDpi(dpi);
        QCOMPARE(PullRefreshGroup::threshold(), threshold);
        auto* view = openWidget<WatchlistView>("LoadWatchlist");
        QVERIFY(view);
        // A second page is loaded first to make the later refresh visible: 20 rows go back to 10,
        // and the current page to 1.
        scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 20);
        PullRefreshGroup* pull = view->pullRefresh();
        QVERIFY(pull);
        const int h = pull->height();

        // The threshold itself does not count. At 160 dpi the hint is still hidden at -10 and
        // appears at -11.
        pullTo(view->list(), -threshold, false);
        QVERIFY(!pull->isVisible());
        pullTo(view->list(), -(threshold + 1), false);
        QVERIFY(pull->isVisible());
        QCOMPARE(pull->message(), "Pull down to refresh...");
        // The hint hangs h + t above the list and comes down with the pull. At t + 1 its top is at
        // 1 - h, so just one pixel of it shows.
        QCOMPARE(pull->y(), threshold + 1 - (h + threshold));
        // Released short of h + 2t: nothing reloads.
        pullTo(view->list(), -(h + 2 * threshold), true);
        QTest::qWait(50);
        // The two calls are pages 1 and 2 from the scrolling above; a refresh would be the third.
        QCOMPARE(t->calls("LoadWatchlist").size(), 2);

        // One pixel further is past the release point. The message changes while the finger is
        // still down, but the request goes out only with released().
        pullTo(view->list(), -(h + 2 * threshold + 1), false);
        QCOMPARE(pull->message(), "Release to refesh...");
        emit view->list()->released();
        QVERIFY(!pull->isVisible());
        QVERIFY(t->waitForCalls("LoadWatchlist", 3));
        QCOMPARE(field(t->calls("LoadWatchlist").last().arguments.value(1), "PageIndex").toInt(),
                 1);
        QTRY_COMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->paging()->currentPage(), 1);
    }

    void watchlistPagesToTheLastPageAndNoFurther() {
        auto* view = openWidget<WatchlistView>("LoadWatchlist");
        QVERIFY(view);
        QCOMPARE(view->title(), "Watchlist");
        // Argument 0 is the user and argument 1 the paging record. Pages are counted from 1.
        const QVariantList args = t->calls("LoadWatchlist").first().arguments;
        QCOMPARE(args.value(0), QVariant("jdoe"));
        QCOMPARE(field(args.value(1), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(1), "PageSize").toInt(), 10);
        QCOMPARE(view->paging()->rows()->length(), 10);
        // The list holds 23 patients at 10 a page and adds each page to the ones before, so it
        // grows from 10 to 20 to 23.
        scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 20);
        scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 23);
        // Page 3 is the last, so this scroll has to send nothing and the count stays at 3.
        scrollToEnd(view->list());
        QTest::qWait(100);
        QCOMPARE(t->calls("LoadWatchlist").size(), 3);
        QCOMPARE(field(t->calls("LoadWatchlist").last().arguments.value(1), "PageIndex").toInt(),
                 3);
        // The watchlist's own row host.
        QVERIFY(qobject_cast<WatchlistItemRenderer*>(view->list()->rendererAt(22)));
        t->app->screenshot("WatchlistView");
    }

    void watchlistRowLinksAndPhones() {
        // The owner of the 22nd patient on the list has no number on record.
        QJsonArray clients = SampleWorld::records(t->fixture->server(), "clients");
        for (qsizetype i = 0; i < clients.size(); ++i)
            if (clients.at(i).toObject().value("Id").toInt() == 107) {
                // toObject gives a copy, so the changed owner has to be put back at `i` and the
                // whole array handed to the server again.
                QJsonObject owner = clients.at(i).toObject();
                owner.insert("Area", "");
                owner.insert("Phone", "");
                clients[i] = owner;
            }
        SampleWorld::setRecords(t->fixture->server(), "clients", clients);
        // Opened only after the change, because the rows carry the owners' numbers as the server
        // has them when the page is asked for.
        auto* view = openWidget<WatchlistView>("LoadWatchlist");
        QVERIFY(view);
        auto* first = row<WatchlistItemRendererComponent>(view->list(), 0);
        QVERIFY(first);
        QCOMPARE(first->phoneText(), "217-5550101");
        QTest::mouseClick(first->findChild<QPushButton*>("lblTelp"), Qt::LeftButton);
        // Addresses handed to the device are kept in t->opened, while `opened` holds the screens
        // that were pushed. They are two separate lists.
        QCOMPARE(t->opened, QStringList({"tel:217-5550101"}));

        QTest::mouseClick(first->findChild<QPushButton*>("lblPatient"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, "PetInfo");
        QCOMPARE(linkField(opened.last().data, "petId").toInt(), 201);
        QCOMPARE(linkField(opened.last().data, "hospitalId").toInt(), 54);
        t->app->navigator()->popView();
        QTest::qWait(50);
        auto* owner = row<WatchlistItemRendererComponent>(view->list(), 1);
        QTest::mouseClick(owner->findChild<QPushButton*>("lblOwner"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().name, "ClientRecord");
        QCOMPARE(linkField(opened.last().data, "clientId").toInt(), 102);
        t->app->navigator()->popView();
        QTest::qWait(50);
        // Coming back does not reload.
        QCOMPARE(t->calls("LoadWatchlist").size(), 1);

        // An owner without a number: no phone text, and the phone opens nothing.
        scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 20);
        scrollToEnd(view->list());
        QTRY_COMPARE(view->paging()->rows()->length(), 23);
        // Index 21 lies on page 3, which holds indexes 20 to 22, so both further pages had to be
        // loaded before this row could be asked for.
        auto* noPhone = row<WatchlistItemRendererComponent>(view->list(), 21);
        QVERIFY(noPhone);
        QCOMPARE(noPhone->phoneText(), QString());
        // isVisibleTo asks whether the button is shown within its row, so a hidden ancestor
        // further up cannot make this check pass.
        QVERIFY(!noPhone->findChild<QPushButton*>("lblTelp")->isVisibleTo(noPhone));
        QCOMPARE(t->opened.size(), 1);
    }

    void recentlyViewedAsksTheServerOnEveryOpening() {
        auto* view = openWidget<RecentlyViewedDashboard>("GetLogActivity");
        QVERIFY(view);
        QCOMPARE(view->title(), "Recently Viewed");
        const QVariantList args = t->calls("GetLogActivity").first().arguments;
        QCOMPARE(args.mid(0, 2), QVariantList({"jdoe", 30}));
        // The paging record is the third argument here, while the watchlist sends it as the
        // second.
        QCOMPARE(field(args.value(2), "PageIndex").toInt(), 1);
        QCOMPARE(view->paging()->rows()->length(), 10);
        scrollToEnd(view->list());
        // Twelve entries make a page of 10 and a page of 2, so the scroll after this one must not
        // ask for a third page.
        QTRY_COMPARE(view->paging()->rows()->length(), 12);
        scrollToEnd(view->list());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetLogActivity").size(), 2);

        // The row writes the viewing date into the record and links by PetId and ClientId.
        auto* first = row<RecentlyViewedComponent>(view->list(), 0);
        const Record shown = Record::from(first->data());
        QCOMPARE(shown.value("date"), shown.value("DateAdded"));
        QTest::mouseClick(first->findChild<QPushButton*>("lblPatient"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, "PetInfo");
        QCOMPARE(linkField(opened.last().data, "petId"), shown.value("PetId"));
        t->app->navigator()->popView();
        QTest::qWait(50);
        // Coming back keeps both loaded pages; nothing has been asked again.
        QCOMPARE(view->paging()->rows()->length(), 12);
        QTest::mouseClick(
            row<RecentlyViewedComponent>(view->list(), 0)->findChild<QPushButton*>("lblClient"),
            Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().name, "ClientRecord");
        QCOMPARE(linkField(opened.last().data, "clientId"), shown.value("ClientId"));
        t->app->navigator()->popView();
        QTest::qWait(50);
        // Index 11 is the last of the twelve entries, and it shows no phone button.
        auto* noPhone = row<RecentlyViewedComponent>(view->list(), 11);
        QVERIFY(!noPhone->findChild<QPushButton*>("lblTelp")->isVisibleTo(noPhone));
        t->app->screenshot("RecentlyViewedDashboard");

        // Opened again: page 1 comes from the server, not from the cache.
        t->app->navigator()->popView();
        QTest::qWait(50);
        // Pages 1 and 2 of the first opening made two calls, so the new screen has to make the
        // third.
        QVERIFY(openWidget<RecentlyViewedDashboard>("GetLogActivity", 3));
        QCOMPARE(field(t->calls("GetLogActivity").last().arguments.value(2), "PageIndex").toInt(),
                 1);
    }

    void alertHistoryAsksPageOneWithTheUser() {
        auto* view = openWidget<AlertDashboardView>("GetAlertLog");
        QVERIFY(view);
        QCOMPARE(view->title(), "Alert History");
        QCOMPARE(t->calls("GetAlertLog").size(), 1);
        const QVariantList args = t->calls("GetAlertLog").first().arguments;
        // No hospital goes along: the user and the paging record are the whole request.
        QCOMPARE(args.size(), 2);
        QCOMPARE(args.value(0), QVariant("jdoe"));
        QCOMPARE(field(args.value(1), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(1), "PageSize").toInt(), 10);
        auto* first = row<AlertHistoryRenderComponent>(view->list(), 0);
        QCOMPARE(first->findChild<QLabel*>("lblAlert")->text(), "Lab results arrived for Rex");
        QVERIFY(!first->findChild<QLabel*>("lblDate")->text().isEmpty());
        // A row reacts to no tap.
        tapRow(view->list(), 0);
        QTest::qWait(50);
        // A length of 1 means that only this screen is on the stack.
        QCOMPARE(t->app->navigator()->length(), 1);
        QVERIFY(opened.isEmpty());
        QVERIFY(view->pullRefresh());
        scrollToEnd(view->list());
        // Page 2 brings a single entry and is the last one, so the scroll after it leaves the
        // count at 2.
        QTRY_COMPARE(view->paging()->rows()->length(), 11);
        scrollToEnd(view->list());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetAlertLog").size(), 2);
        t->app->screenshot("AlertDashboardView");
    }

    void whiteboardPagesReplaceEachOther() {
        auto* view = openWidget<WhiteboardDashboardView>("GetWhiteboardRecord");
        QVERIFY(view);
        QCOMPARE(view->title(), "Whiteboard");
        const QVariantList args = t->calls("GetWhiteboardRecord").first().arguments;
        QCOMPARE(args.mid(0, 2), QVariantList({54, 10}));
        QCOMPARE(field(args.value(2), "PageIndex").toInt(), 1);
        QCOMPARE(field(args.value(2), "PageSize").toInt(), 10);

        // Ordered by ActivityTime, the entry without one last; a grouped entry shows its
        // first activity.
        QCOMPARE(view->paging()->rows()->length(), 10);
        const QVariantList times = valuesOf(view->paging(), "ActivityTime");
        QVERIFY(!times.last().isValid());
        for (int i = 1; i < times.size() - 1; ++i)
            QVERIFY(times.at(i - 1).toDouble() <= times.at(i).toDouble());
        int grouped = 0;
        for (const QVariant& entry : rowsOf(view->paging())) {
            const Record record = Record::from(entry);
            // Only a grouped entry carries WboardResult; a plain one has no activity list to be
            // compared with.
            if (!record.contains("WboardResult"))
                continue;
            ++grouped;
            QCOMPARE(record.value("HasChildren"), QVariant(true));
            const Record firstActivity =
                Record::from(record.value("WboardResult").toList().first());
            QCOMPARE(record.value("ActivityDescription"),
                     firstActivity.value("ActivityDescription"));
            QCOMPARE(record.value("ActivityTime"), firstActivity.value("ActivityTime"));
        }
        // Without this count the loop above would also pass on a page that has no grouped entry.
        QCOMPARE(grouped, 1);
        t->app->screenshot("WhiteboardDashboardView");
        // Kept before scrolling, because page 2 takes the place of these rows.
        const QVariantList pageOne = valuesOf(view->paging(), "RecordNumber");

        // Each page replaces the one before, from its top; only a scroll to the end asks on.
        scrollToEnd(view->list());
        QVERIFY(t->waitForCalls("GetWhiteboardRecord", 2));
        QTRY_VERIFY(!view->paging()->isLoading());
        // If the arrival of page 2 counted as a scroll to its end, the request for page 3 would go
        // out during this wait.
        QTest::qWait(200);
        QCOMPARE(t->calls("GetWhiteboardRecord").size(), 2);
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->list()->verticalScrollPosition(), 0.0);
        // No number of page 1 may be left. The row count alone would not tell, since both pages
        // have 10 rows.
        for (const QVariant& number : valuesOf(view->paging(), "RecordNumber"))
            QVERIFY(!pageOne.contains(number));
        scrollToEnd(view->list());
        QVERIFY(t->waitForCalls("GetWhiteboardRecord", 3));
        // The 24 entries come as 10, 10 and 4. The short page is the last, so the scroll after it
        // sends nothing.
        QTRY_COMPARE(view->paging()->rows()->length(), 4);
        QCOMPARE(
            field(t->calls("GetWhiteboardRecord").last().arguments.value(2), "PageIndex").toInt(),
            3);
        scrollToEnd(view->list());
        QTest::qWait(100);
        QCOMPARE(t->calls("GetWhiteboardRecord").size(), 3);
    }

    void whiteboardRowsOpenTheirRecords() {
        auto* view = openWidget<WhiteboardDashboardView>("GetWhiteboardRecord");
        QVERIFY(view);
        auto* first = row<WhiteboardRendererComponent>(view->list(), 0);
        // `entry` is needed again after the screen has been built anew, when `first` and `view`
        // must no longer be used.
        const Record entry = Record::from(first->data());
        QTest::mouseClick(first->findChild<QPushButton*>("lblClientName"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, "ClientRecord");
        QCOMPARE(linkField(opened.last().data, "clientId"), entry.value("ClientId"));
        QCOMPARE(linkField(opened.last().data, "hospitalId"), entry.value("HospitalId"));
        // Back: built anew, page 1 again from the server.
        t->app->navigator()->popView();
        QVERIFY(t->waitForCalls("GetWhiteboardRecord", 2));
        // The new screen is taken from the navigator, because `view` still points to the one that
        // was replaced.
        auto* rebuilt = qobject_cast<WhiteboardDashboardView*>(t->app->navigator()->activeView());
        QVERIFY(rebuilt);
        QTRY_VERIFY(!rebuilt->paging()->isLoading());
        auto* again = row<WhiteboardRendererComponent>(rebuilt->list(), 0);
        QTest::mouseClick(again->findChild<QPushButton*>("lblPetName"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().name, "PetInfo");
        // The whiteboard links its patient by AnimalId, while Recently Viewed links by PetId. The
        // same row is tapped again, so its ids can be compared with `entry`.
        QCOMPARE(linkField(opened.last().data, "petId"), entry.value("AnimalId"));
    }

    void aFailedPageClearsBusyAndRetriesThatPage() {
        auto* view = openWidget<WhiteboardDashboardView>("GetWhiteboardRecord");
        QVERIFY(view);
        // The script reads this flag by reference at every call, so one handler first fails and
        // later answers. Page 1 has already come from the server, so the script meets page 2
        // first.
        bool offline = true;
        t->script("TransactionService", "GetWhiteboardRecord", [&offline](const GatewayCall&) {
            if (offline)
                return QVariant::fromValue(Fault::make("Server.Error", "whiteboard offline"));
            return RecordTestApp::envelope(
                QVariantList{RecordTestApp::record({{"HospitalId", 54},
                                                    {"ClientId", 101},
                                                    {"AnimalId", 201},
                                                    {"ActivityTime", 900}})},
                true, QString(), 3);
        });
        scrollToEnd(view->list());
        // The failure is reported in an alert, which has to be answered before the retry button
        // can be used.
        QTRY_VERIFY(Alert::alert);
        QVERIFY(Alert::alert->text().contains("whiteboard offline"));
        FrameTestApp::answerAlert();
        QVERIFY(!view->paging()->isLoading());
        QCOMPARE(view->currentState(), PagedListController::DEFAULT);
        // The current page moves on only with a good answer. That is why page 1 and its 10 rows
        // stay after the fault, and why the retry asks for page 2 again and not for page 3.
        QCOMPARE(view->paging()->currentPage(), 1);
        QCOMPARE(view->paging()->rows()->length(), 10);
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry && retry->isVisible());
        t->app->screenshot("WhiteboardDashboardView-failed");

        offline = false;
        QTest::mouseClick(retry, Qt::LeftButton);
        // The three calls are page 1, the failed page 2 and its retry.
        QVERIFY(t->waitForCalls("GetWhiteboardRecord", 3));
        QCOMPARE(
            field(t->calls("GetWhiteboardRecord").last().arguments.value(2), "PageIndex").toInt(),
            2);
        QTRY_COMPARE(view->paging()->currentPage(), 2);
    }

    void aFittingPageWaitsForTheMember() {
        // Page 1 fills the list; pages 2 and 3 fit on the screen.
        t->script("TransactionService", "GetWhiteboardRecord", [](const GatewayCall& call) {
            // The answer depends on the page asked for: ten entries for page 1 and two for the
            // others. The names carry page and index, so the first entry of page 2 is "Rex 2.0".
            const int page = field(call.arguments.value(2), "PageIndex").toInt();
            QVariantList entries;
            for (int i = 0; i < (page == 1 ? 10 : 2); ++i)
                entries << RecordTestApp::record(
                    {{"HospitalId", 54},
                     {"ClientId", 101},
                     {"ClientName", "Anna Berg"},
                     {"AnimalId", 201},
                     {"AnimalName", QString("Rex %1.%2").arg(page).arg(i)},
                     {"ActivityTime", 900 + i}});
            return RecordTestApp::envelope(entries, true, QString(), 3);
        });
        auto* view = openWidget<WhiteboardDashboardView>("GetWhiteboardRecord");
        QVERIFY(view);
        scrollToEnd(view->list());
        QVERIFY(t->waitForCalls("GetWhiteboardRecord", 2));
        QTRY_COMPARE(view->paging()->rows()->length(), 2);
        // Page 2 stands at its end as it arrives: that is not the member's scroll.
        QTest::qWait(200);
        QCOMPARE(t->calls("GetWhiteboardRecord").size(), 2);
        // The list still has nothing to scroll, but the helper's step to -1 and back is a movement
        // by the member, and that asks for page 3.
        scrollToEnd(view->list());
        QVERIFY(t->waitForCalls("GetWhiteboardRecord", 3));
        QCOMPARE(
            field(t->calls("GetWhiteboardRecord").last().arguments.value(2), "PageIndex").toInt(),
            3);
    }

    void goWhileLoadingDropsTheOlderAnswer() {
        t->fixture->server().injectFault("*", StandinFault::delay(400));
        // Pushed directly, because openWidget would wait until the first load has ended and leave
        // nothing to overlap.
        auto* view = t->app->push<TaskDashbboardView>();
        QVERIFY(t->waitForCalls("GetGlobalTask"));
        QCOMPARE(view->currentState(), PagedListController::LOADING);
        DateWindowBar* bar = view->windowBar();
        bar->startField()->setSelectedDate(QDateTime(ScreenClock::today().addDays(5), QTime(0, 0)));
        // Pressed while the first answer is still held back by the 400 ms delay, so two requests
        // are out at the same time.
        QTest::mouseClick(bar->goButton(), Qt::LeftButton);
        QVERIFY(t->waitForCalls("GetGlobalTask", 2));
        QTRY_VERIFY_WITH_TIMEOUT(!view->paging()->isLoading(), 5000);
        // Leaves time for the older answer to come in late. If it were still taken, its rows would
        // replace the empty result.
        QTest::qWait(500);
        // Only the newer window's answer shows: nothing lies between day 5 and day 3.
        QCOMPARE(view->currentState(), PagedListController::NO_DATA);
        QCOMPARE(view->paging()->rows()->length(), 0);
    }

    void aFaultedFirstLoadOffersRetry_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::newRow("task") << "TaskDashbboardView"
                              << "GetGlobalTask";
        QTest::newRow("watchlist") << "WatchlistView"
                                   << "LoadWatchlist";
        QTest::newRow("recently viewed") << "RecentlyViewedDashboard"
                                         << "GetLogActivity";
        QTest::newRow("alert history") << "AlertDashboardView"
                                       << "GetAlertLog";
        QTest::newRow("whiteboard") << "WhiteboardDashboardView"
                                    << "GetWhiteboardRecord";
    }
    void aFaultedFirstLoadOffersRetry() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        DashboardCatalog::registerScreens();
        // The fault is meant for one request only, so the retry below gets a normal answer without
        // the fault being cleared.
        t->fixture->server().injectFault("*", StandinFault::amfFault(1));
        toolkit::View* view = t->app->navigator()->pushView(screen, QVariant());
        QVERIFY(view);
        QTRY_VERIFY(Alert::alert);
        FrameTestApp::answerAlert();
        // DEFAULT and not NO_DATA: a failed load does not show that there are no rows.
        QCOMPARE(view->currentState(), PagedListController::DEFAULT);
        auto* retry = view->findChild<QPushButton*>("btnRetryPage");
        QVERIFY(retry && retry->isVisible());
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(t->waitForCalls(operation));
        // The test holds a plain toolkit::View to serve all five screens, so the list is found by
        // its object name.
        auto* list = view->findChild<toolkit::ListView*>("list");
        // The list may have no data provider until a page has arrived, so the pointer is tested
        // before its length.
        QTRY_VERIFY(list->dataProvider() && list->dataProvider()->length() > 0);
        QVERIFY(!retry->isVisible());
    }

    void noDataStates_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("operation");
        // The task screen has no row in this table. Its empty state is reached in
        // widerWindowAndStartAfterEnd, through a window that starts after its end.
        QTest::newRow("watchlist") << "WatchlistView"
                                   << "WatchlistService"
                                   << "LoadWatchlist";
        QTest::newRow("recently viewed") << "RecentlyViewedDashboard"
                                         << "ApplicationLogService"
                                         << "GetLogActivity";
        QTest::newRow("alert history") << "AlertDashboardView"
                                       << "ApplicationLogService"
                                       << "GetAlertLog";
        QTest::newRow("whiteboard") << "WhiteboardDashboardView"
                                    << "TransactionService"
                                    << "GetWhiteboardRecord";
    }
    void noDataStates() {
        QFETCH(QString, screen);
        QFETCH(QString, service);
        QFETCH(QString, operation);
        DashboardCatalog::registerScreens();
        // Put in place before the screen is pushed, because opening it asks for the first page at
        // once.
        t->script(service, operation, [](const GatewayCall&) { return emptyPage(); });
        auto* view =
            qobject_cast<WidgetListScreen*>(t->app->navigator()->pushView(screen, QVariant()));
        QVERIFY(view);
        QVERIFY(t->waitForCalls(operation));
        QTRY_COMPARE(view->currentState(), PagedListController::NO_DATA);
        QVERIFY(view->findChild<QLabel*>("noData")->isVisible());
        QVERIFY(!view->list()->isVisible());
        t->app->screenshot(screen + "-no_data");
    }

    void rowsShowPatientAndClientPictures_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("felineRow");
        QTest::addColumn<int>("noSpeciesRow");
        // The last two numbers are row indexes in the sample data: the watchlist has its cat at 3
        // and the patient without a species at 2, and Recently Viewed has them the other way
        // round.
        QTest::newRow("watchlist") << "WatchlistView"
                                   << "LoadWatchlist" << 3 << 2;
        QTest::newRow("recently viewed") << "RecentlyViewedDashboard"
                                         << "GetLogActivity" << 2 << 3;
    }
    void rowsShowPatientAndClientPictures() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(int, felineRow);
        QFETCH(int, noSpeciesRow);
        WidgetListScreen* view = openNamed(screen, operation);
        QVERIFY(view);
        // Scrolls the row in and looks up its image anew on each call, since an image fetched
        // earlier may belong to a renderer that now shows another record.
        const auto picture = [view](int index, const char* name) -> toolkit::AsyncImage* {
            view->list()->ensureIndexIsVisible(index);
            QCoreApplication::processEvents();
            toolkit::ItemRenderer* row = view->list()->rendererAt(index);
            return row ? row->findChild<toolkit::AsyncImage*>(name) : nullptr;
        };
        const QString dog = PetPictureHelper::getPicture("Canine", true);
        const QString cat = PetPictureHelper::getPicture("Feline", true);
        // With the same drawing for both species the comparisons below would prove nothing.
        QVERIFY(dog != cat);
        QCOMPARE(picture(0, "img")->source(), dog);
        QCOMPARE(picture(felineRow, "img")->source(), cat);
        // No species: the default drawing.
        QCOMPARE(picture(noSpeciesRow, "img")->source(), PetPictureHelper::getPicture("", true));
        // A reused row shows its new record's picture.
        QCOMPARE(picture(felineRow, "img")->source(), cat);
        // A source name alone does not show that the drawing could be loaded. A pixmap that is not
        // null does, for the patient's and the client's picture alike.
        for (int index : {0, felineRow}) {
            for (const char* name : {"img", "imgC"}) {
                toolkit::AsyncImage* shown = picture(index, name);
                QVERIFY(shown->isVisible());
                QVERIFY(!shown->pixmap().isNull());
            }
        }
    }

    void recentlyViewedLinksByPetIdNotAnimalId() {
        auto* view = openWidget<RecentlyViewedDashboard>("GetLogActivity");
        QVERIFY(view);
        auto* first = row<RecentlyViewedComponent>(view->list(), 0);
        const Record shown = Record::from(first->data());
        // The sample row's AnimalId is not its PetId, so the wrong field would show.
        QVERIFY(shown.value("AnimalId") != shown.value("PetId"));
        QTest::mouseClick(first->findChild<QPushButton*>("lblPatient"), Qt::LeftButton);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.last().name, "PetInfo");
        // Compared with the sample's fixed ids and not with the row, so a row holding the wrong
        // record would be noticed as well.
        QCOMPARE(linkField(opened.last().data, "petId").toInt(), 201);
        QCOMPARE(linkField(opened.last().data, "hospitalId").toInt(), 54);
    }

    void pullReleaseKeepsTheRowsAndAsksAgain_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("operation");
        // Tells whether the list has a second page to load before the pull. The task list is used
        // as it comes, so its value is false.
        QTest::addColumn<bool>("pageOn");
        // The task widget asks again for the window it shows; the alert log for page 1.
        QTest::newRow("task") << "TaskDashbboardView"
                              << "GetGlobalTask" << false;
        QTest::newRow("alert history") << "AlertDashboardView"
                                       << "GetAlertLog" << true;
        QTest::newRow("watchlist") << "WatchlistView"
                                   << "LoadWatchlist" << true;
    }
    void pullReleaseKeepsTheRowsAndAsksAgain() {
        QFETCH(QString, screen);
        QFETCH(QString, operation);
        QFETCH(bool, pageOn);
        WidgetListScreen* view = openNamed(screen, operation);
        QVERIFY(view);
        const int firstRows = view->paging()->rows()->length();
        // Without rows the later checks that they stay, and that they come back, would compare 0
        // with 0.
        QVERIFY(firstRows > 0);
        // Holds the number of calls expected so far: with a second page the release makes the
        // third call, without one the second.
        int calls = 1;
        if (pageOn) {
            scrollToEnd(view->list());
            QVERIFY(t->waitForCalls(operation, ++calls));
            QTRY_VERIFY(!view->paging()->isLoading());
            QVERIFY(view->paging()->rows()->length() > firstRows);
        }
        const int shownRows = view->paging()->rows()->length();
        // One answer is held back for 400 ms, which leaves time to look at the rows before they
        // are replaced.
        t->fixture->server().injectFault("*", StandinFault::delay(400, 1));
        pullAndRelease(view->list(), view->pullRefresh());
        QVERIFY(!view->pullRefresh()->isVisible());
        QVERIFY(t->waitForCalls(operation, ++calls));
        // The rows shown stay while the answer is on its way.
        QCOMPARE(view->paging()->rows()->length(), shownRows);
        // The newest request has to match the very first one, and not the request for page 2 that
        // may lie between them.
        QVERIFY(sameArguments(t->calls(operation).last().arguments,
                              t->calls(operation).first().arguments));
        QTRY_VERIFY_WITH_TIMEOUT(!view->paging()->isLoading(), 5000);
        // The answer replaces the rows and is not added to them: an alert log that had grown to 11
        // goes back to 10.
        QCOMPARE(view->paging()->rows()->length(), firstRows);
        QCOMPARE(view->paging()->currentPage(), 1);
    }

    void aPullDuringADelayedPageKeepsPageOne() {
        auto* view = openWidget<AlertDashboardView>("GetAlertLog");
        QVERIFY(view);
        QCOMPARE(view->paging()->rows()->length(), 10);
        // Page 2 is slow; the pull's page 1 answers first.
        t->fixture->server().injectFault("*", StandinFault::delay(600, 1));
        scrollToEnd(view->list());
        QVERIFY(t->waitForCalls("GetAlertLog", 2));
        // Makes sure that page 2 is still out; otherwise the pull would not overlap it and the
        // test would show nothing.
        QVERIFY(view->paging()->isLoading());
        pullAndRelease(view->list(), view->pullRefresh());
        QVERIFY(t->waitForCalls("GetAlertLog", 3));
        QCOMPARE(field(t->calls("GetAlertLog").last().arguments.value(1), "PageIndex").toInt(), 1);
        // Loading ends with the answer to the newest request, even if the older one has not come
        // back yet.
        QTRY_VERIFY_WITH_TIMEOUT(!view->paging()->isLoading(), 5000);
        // The late page 2 is not appended to the new page 1.
        QTest::qWait(800);
        // The wait of 800 ms is longer than the delay of 600 ms, so page 2 has had time to arrive.
        // Its single entry, if appended, would make 11 rows.
        QCOMPARE(view->paging()->rows()->length(), 10);
        QCOMPARE(view->paging()->currentPage(), 1);
        QVERIFY(!view->paging()->isLoading());
        // Paging goes on from page 1.
        scrollToEnd(view->list());
        QVERIFY(t->waitForCalls("GetAlertLog", 4));
        // Page 2 is asked for once more and its one entry is added once: 10 + 1.
        QTRY_COMPARE(view->paging()->rows()->length(), 11);
    }

    void aSelectedWatchlistRowDrawsOnlyItsLine() {
        auto* view = openWidget<WatchlistView>("LoadWatchlist");
        QVERIFY(view);
        toolkit::ListView* list = view->list();
        list->ensureIndexIsVisible(0);
        QCoreApplication::processEvents();
        toolkit::ItemRenderer* first = list->rendererAt(0);
        QVERIFY(qobject_cast<WatchlistItemRenderer*>(first));
        const QRect area = first->geometry();
        // Grabbed from the viewport and not from the row, so a highlight that the list itself
        // paints behind the row would be caught too.
        const QImage plain = list->viewport()->grab(area).toImage();
        first->setSelected(true); // as while the patient it opened is shown
        QCoreApplication::processEvents();
        // If the selection had not been taken on, two equal pictures would say nothing.
        QVERIFY(first->isSelected());
        const QImage selected = list->viewport()->grab(area).toImage();
        // No highlight: the selected row looks as it did.
        QCOMPARE(selected, plain);
        // One black line on the last pixel row, across the full width, and only there.
        const int scale = int(selected.devicePixelRatio());
        // The image is measured in device pixels. At a ratio of 2, a row 60 high gives 120 lines:
        // the last is 119, and one logical pixel above it lies 117, which must not be black.
        const int last = selected.height() - 1;
        for (int x = 0; x < selected.width(); ++x)
            QCOMPARE(QColor(selected.pixel(x, last)), QColor(Qt::black));
        QVERIFY(QColor(selected.pixel(1, last - scale)) != QColor(Qt::black));
        // Confirms that the image is as wide as the row, so the loop above did cover the full
        // width.
        QCOMPARE(selected.width(), area.width() * scale);
    }
};

QTEST_MAIN(TestDashboardWidgets)
#include "tst_DashboardWidgets.moc"
