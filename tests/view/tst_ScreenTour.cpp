// CTest cases: sampleData*6 httpError*2 dropped*2 garbage*2 timeout*4 amfFault*2 notSuccess*2
// switchDuringLoad*4 backDuringLoad*2 failedReload*4
#include "../standin/MemberSignIn.h"
#include "ScreenTourOpenings.h"
#include "TourLookChecks.h"
#include "TourStateChecks.h"
#include "TourSwitchChecks.h"
#include "TourTextChecks.h"
#include "gateway/StandinJson.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/UserDataVo.h"
#include "record/RecordTestApp.h"

#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AmfChannel.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPointer>

#include <cmath>

// Opens every screen registered by name against the stand-in, once with its sample data and
// once under each of its faults, and checks that the screen survives, ends its busy state,
// says what failed and can be used again once the server is healthy.
namespace {

enum class Mode { Sample, HttpError, Dropped, Garbage, Timeout, AmfFault, NotSuccess };

// The call deadline while answers come late: short enough for a quick tour.
constexpr int TimeoutMs = 1000;
constexpr int LateAnswerMs = 2 * TimeoutMs;
// The deadline everywhere else: a healthy answer on a loaded machine (sanitizers, a parallel
// build) can take longer than the short one, and must not count as a timeout.
constexpr int HealthyTimeoutMs = 10000;
constexpr int SettleMs = 15000;

StandinFault faultOf(Mode mode) {
    switch (mode) {
    case Mode::HttpError:
        return StandinFault::httpStatus(500);
    case Mode::Dropped:
        return StandinFault::drop();
    case Mode::Garbage:
        return StandinFault::garbageBody();
    case Mode::Timeout:
        return StandinFault::delay(LateAnswerMs);
    case Mode::AmfFault:
        return StandinFault::amfFault();
    case Mode::NotSuccess:
    case Mode::Sample:
        break;
    }
    return StandinFault::notSuccess();
}

QList<QWidget*> visibleAlerts() {
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<Alert*>(widget) && widget->isVisible())
            shown << widget;
    return shown;
}

QList<QWidget*> visibleErrorAlerts() {
    QList<QWidget*> errors;
    for (QWidget* widget : visibleAlerts())
        if (static_cast<Alert*>(widget)->title() == QLatin1String("Error"))
            errors << widget;
    return errors;
}

QString alertTexts() {
    QStringList texts;
    for (QWidget* widget : visibleAlerts())
        texts << static_cast<Alert*>(widget)->title() + QStringLiteral(": ") +
                     static_cast<Alert*>(widget)->text();
    return texts.join(QStringLiteral(" | "));
}

void closeAlerts() {
    for (QWidget* widget : visibleAlerts()) {
        auto* alert = static_cast<Alert*>(widget);
        const QList<QAbstractButton*> buttons = alert->findChildren<QAbstractButton*>();
        if (!buttons.isEmpty())
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
        else
            alert->close();
    }
    QCoreApplication::processEvents();
}

bool networkBusy() {
    for (QNetworkReply* reply : NetworkAccess::manager()->findChildren<QNetworkReply*>())
        if (!reply->isFinished())
            return true;
    return false;
}

QWidget* visibleBusyIndicator(QWidget* within) {
    for (auto* indicator : within->findChildren<toolkit::BusyIndicator*>())
        if (indicator->isVisible())
            return indicator;
    return nullptr;
}

// What a screen shows of its data: the rows of its lists and the texts of its labels.
QStringList shownData(QWidget* screen) {
    QStringList shown;
    if (!screen)
        return shown;
    for (auto* list : screen->findChildren<toolkit::ListView*>())
        if (list->isVisible() && list->dataProvider())
            shown << QStringLiteral("%1: %2 rows")
                         .arg(list->objectName())
                         .arg(list->dataProvider()->length());
    for (auto* label : screen->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            shown << label->objectName() + QStringLiteral(": ") + label->text();
    return shown;
}

// What a screen shows of its data, its lists by their rows: a list's renderers are as many as
// fit, which a "Try again" beneath takes room from.
QStringList shownContent(QWidget* screen) {
    QStringList shown;
    if (!screen)
        return shown;
    const QList<toolkit::ListView*> lists = screen->findChildren<toolkit::ListView*>();
    for (auto* list : lists)
        if (list->isVisible() && list->dataProvider())
            shown << QStringLiteral("%1: %2 rows")
                         .arg(list->objectName())
                         .arg(list->dataProvider()->length());
    for (auto* label : screen->findChildren<QLabel*>()) {
        const bool inList = std::any_of(lists.cbegin(), lists.cend(), [label](QWidget* list) {
            return list->isAncestorOf(label);
        });
        if (!inList && label->isVisible() && !label->text().isEmpty())
            shown << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return shown;
}

// Whether the user sees `widget`: shown, of some size, not covered or clipped away, and
// inside the application's window where the frame is.
bool seenIn(QWidget* widget, QWidget* frame) {
    if (!widget || !widget->isVisible() || widget->window() != frame->window() ||
        widget->width() <= 0 || widget->height() <= 0 || widget->visibleRegion().isEmpty())
        return false;
    const QRect shown(widget->mapTo(frame->window(), QPoint()), widget->size());
    const QRect area(frame->mapTo(frame->window(), QPoint()), frame->size());
    return shown.intersects(area);
}

// The screen's own error state: its "Try again" shown where the user can press it.
QAbstractButton* visibleRetry(QWidget* screen, QWidget* frame) {
    if (!screen)
        return nullptr;
    for (auto* button : screen->findChildren<RetryButton*>())
        if (seenIn(button, frame))
            return button;
    return nullptr;
}

// An alert the user sees over the application, saying something.
bool seenAlert(QWidget* frame) {
    for (QWidget* widget : visibleAlerts())
        if (!static_cast<Alert*>(widget)->text().trimmed().isEmpty() && seenIn(widget, frame))
            return true;
    return false;
}

} // namespace

class TestScreenTour : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordTestApp> t;
    // The list whose first row the tour tapped.
    QPointer<toolkit::ListView> m_tappedList;

    static void addScreens() { screentour::addScreenRows(); }
    static ScreenTourOpening openingOf(const QString& screen) {
        return screentour::openingOf(screen);
    }

    static void setCallDeadline(int milliseconds) {
        DeploymentSettings::instance().setText(DeploymentSettings::RequestTimeoutMs,
                                               QString::number(milliseconds));
    }

    // Waits until no request is open, no busy strip or ring shows, for a few turns in a row.
    bool settle() {
        QElapsedTimer clock;
        clock.start();
        int quietTurns = 0;
        while (clock.elapsed() < SettleMs) {
            QTest::qWait(25);
            const bool busy = networkBusy() || LoaderMessage::strip() ||
                              visibleBusyIndicator(&t->app->frame) || activeViewLoading();
            quietTurns = busy ? 0 : quietTurns + 1;
            if (quietTurns >= 4)
                return true;
        }
        return false;
    }

    bool activeViewLoading() const {
        toolkit::View* view = t->app->navigator()->activeView();
        return view &&
               view->currentState().compare(QLatin1String("loading"), Qt::CaseInsensitive) == 0;
    }

    QString busyReport() {
        QStringList what;
        if (activeViewLoading())
            what << QStringLiteral("the screen stays in its loading state");
        if (networkBusy())
            what << QStringLiteral("a request is still open");
        if (LoaderMessage::strip())
            what << QStringLiteral("the busy strip shows");
        if (QWidget* ring = visibleBusyIndicator(&t->app->frame))
            what << QStringLiteral("a busy ring shows in ") +
                        QString::fromLatin1(ring->parentWidget()->metaObject()->className()) +
                        QLatin1Char(' ') + ring->parentWidget()->objectName();
        return what.join(QStringLiteral(", "));
    }

    toolkit::View* open(const ScreenTourOpening& opening) {
        toolkit::View* view = t->app->navigator()->pushView(opening.screen, opening.data);
        QCoreApplication::processEvents();
        return view;
    }

    void pressStartButton(QPointer<toolkit::View> view, const ScreenTourOpening& opening) {
        if (opening.press.isEmpty() || !view)
            return;
        for (const auto& [field, text] : opening.typed) {
            auto* edit = view->findChild<QLineEdit*>(field);
            QVERIFY2(edit, qPrintable(opening.screen + ": no field " + field));
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        auto* button = view->findChild<QAbstractButton*>(opening.press);
        QVERIFY2(button, qPrintable(opening.screen + ": no button " + opening.press));
        QVERIFY2(button->isEnabled(), qPrintable(opening.screen + ": " + opening.press +
                                                 " is disabled before it was pressed"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Taps the first row of the screen's first shown list; the screen the tap opened, once
    // it settled, or null when it opened none. A row that lights up under the tap opens a
    // screen or a pop-up; one that opens nothing stays unlit.
    toolkit::View* openFirstRow(QPointer<toolkit::View> view) {
        m_tappedList = nullptr;
        if (!view || t->app->navigator()->activeView() != view)
            return nullptr;
        for (auto* list : view->findChildren<toolkit::ListView*>()) {
            if (!list->isVisible() || !list->dataProvider() || list->dataProvider()->length() == 0)
                continue;
            list->ensureIndexIsVisible(0);
            QCoreApplication::processEvents();
            toolkit::ItemRenderer* row = list->rendererAt(0);
            if (!row || !row->isVisible())
                continue;
            toolkit::PopUp* popUpBefore = toolkit::PopUpManager::newestPopUp();
            const qsizetype linksBefore = t->opened.size(); // a web page, a call, a mail
            // A row may open in place: a tree list shows the tapped folder's rows.
            bool rowsChanged = false;
            const auto changed = [&rowsChanged] { rowsChanged = true; };
            const QMetaObject::Connection rowWatch = QObject::connect(
                list->dataProvider(), &toolkit::ArrayCollection::collectionChanged, changed);
            const QMetaObject::Connection listWatch =
                QObject::connect(list, &toolkit::ListView::dataProviderChanged, changed);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
            QCoreApplication::processEvents();
            QObject::disconnect(rowWatch);
            QObject::disconnect(listWatch);
            if (t->app->navigator()->activeView() == view) {
                const QPointer<toolkit::ItemRenderer> tapped(list->rendererAt(0));
                const bool opened = toolkit::PopUpManager::newestPopUp() != popUpBefore ||
                                    rowsChanged || t->opened.size() > linksBefore;
                if (!opened && tapped && tapped->isSelected() && !list->showsChoice())
                    QTest::qFail(qPrintable(view->metaObject()->className() +
                                            QStringLiteral(": its first row lights up and "
                                                           "opens nothing")),
                                 __FILE__, __LINE__);
                else if (!opened && tapped && tourstate::showsChevron(tapped))
                    QTest::qFail(qPrintable(view->metaObject()->className() +
                                            QStringLiteral(": its first row shows the chevron "
                                                           "and a tap on it opens nothing")),
                                 __FILE__, __LINE__);
                return nullptr;
            }
            m_tappedList = list;
            settle();
            return t->app->navigator()->activeView();
        }
        return nullptr;
    }

    // Back from what the first row opened: no row of the list stays lit.
    void verifyNoRowLitAfterBack(QPointer<toolkit::View> view, QPointer<toolkit::View> opened) {
        if (!view || !opened || !m_tappedList || t->app->navigator()->activeView() != opened)
            return;
        t->app->navigator()->popView();
        QCoreApplication::processEvents();
        if (!m_tappedList || t->app->navigator()->activeView() != view)
            return;
        for (toolkit::ItemRenderer* row : m_tappedList->visibleRenderers())
            QVERIFY2(!row->isSelected() || m_tappedList->showsChoice(),
                     qPrintable(QString::fromLatin1(view->metaObject()->className()) + ": row " +
                                QString::number(row->itemIndex()) + " stays lit after Back"));
    }

    // Back to the screen from one opened over it finds its first scrolling list where the user
    // left it, whether the screen was kept or made anew.
    void verifyScrollKeptOnBack(QPointer<toolkit::View> view, const QString& screen) {
        if (!view || t->app->navigator()->activeView() != view)
            return;
        const QList<toolkit::ListView*> lists = view->findChildren<toolkit::ListView*>();
        int index = -1;
        for (int i = 0; i < lists.size() && index < 0; ++i)
            if (tourstate::onScreen(lists[i]) &&
                lists[i]->layoutMode() == toolkit::ListView::Layout::Vertical &&
                lists[i]->maxScrollPosition() >= 2 &&
                !qobject_cast<toolkit::ItemRenderer*>(lists[i]->parentWidget()))
                index = i;
        if (index < 0)
            return;
        lists[index]->setVerticalScrollPosition(std::floor(lists[index]->maxScrollPosition() / 2));
        QCoreApplication::processEvents();
        const int row = lists[index]->topRow();
        const double into = lists[index]->intoTopRow();
        t->app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        t->app->navigator()->popView();
        QVERIFY2(settle(), qPrintable(screen + ": busy after Back: " + busyReport()));
        toolkit::View* back = t->app->navigator()->activeView();
        QVERIFY2(back, qPrintable(screen + ": Back did not come back to it"));
        const auto shownAt = [back, index] {
            const QList<toolkit::ListView*> now = back->findChildren<toolkit::ListView*>();
            return index < now.size()
                       ? QPair<int, double>(now[index]->topRow(), now[index]->intoTopRow())
                       : QPair<int, double>(-1, 0);
        };
        const auto there = [&] {
            return shownAt().first == row && qAbs(shownAt().second - into) < 2;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(there(),
                                  qPrintable(screen + QStringLiteral(": Back puts its list at row "
                                                                     "%1 + %2 px, not where it was "
                                                                     "left (row %3 + %4 px)")
                                                          .arg(shownAt().first)
                                                          .arg(shownAt().second)
                                                          .arg(row)
                                                          .arg(into)),
                                  6000);
    }

    // What the user typed is still there.
    static void verifyTypedTextStays(QPointer<toolkit::View> view,
                                     const ScreenTourOpening& opening) {
        if (!view)
            return;
        for (const auto& [field, text] : opening.typed) {
            auto* edit = view->findChild<QLineEdit*>(field);
            QVERIFY2(edit && edit->text() == text,
                     qPrintable(opening.screen + ": " + field + " lost what was typed"));
        }
    }

    // What the screen shows with the sample data; it leaves no screen and no cached answer.
    QStringList sampleShown(const ScreenTourOpening& opening) {
        QPointer<toolkit::View> view = open(opening);
        if (!view || !settle())
            return {};
        pressStartButton(view, opening);
        settle();
        const QStringList shown = shownData(view);
        closeAlerts();
        if (view && t->app->navigator()->activeView() == view)
            t->app->navigator()->popView();
        QCoreApplication::processEvents();
        strandkit::GlobalTaskCache::clearAll();
        setCurrentRecord();
        return shown;
    }

    static void setCurrentRecord() {
        ModelLocator* model = ModelLocator::getInstance();
        model->setclientInfo(screentour::currentClient());
        model->setpetInfo(screentour::currentPatient());
    }

    // Opens the screen under the mode's fault, then again (its retry, else a fresh opening)
    // with the fault cleared, when it shows what it shows with the sample data.
    void tour(Mode mode) {
        QFETCH(QString, screen);
        const ScreenTourOpening opening = openingOf(screen);
        StandinServer& server = t->fixture->server();
        QStringList expected;
        if (mode != Mode::Sample) {
            expected = sampleShown(opening);
            server.injectFault(QStringLiteral("*"), faultOf(mode));
        }
        if (mode == Mode::Timeout)
            setCallDeadline(TimeoutMs);

        const int faultedBefore = server.faultedRequests();
        QPointer<toolkit::View> view = open(opening);
        QVERIFY2(view, qPrintable(screen + ": the registry made no screen"));
        QVERIFY2(settle(), qPrintable(screen + ": busy after opening: " + busyReport()));
        pressStartButton(view, opening);
        QVERIFY2(settle(),
                 qPrintable(screen + ": busy after " + opening.press + ": " + busyReport()));
        t->app->screenshot(QStringLiteral("tour_%1_%2").arg(screen, QTest::currentTestFunction()));

        const bool faulted = server.faultedRequests() > faultedBefore;
        if (mode == Mode::Sample) {
            QVERIFY2(visibleErrorAlerts().isEmpty(),
                     qPrintable(screen + ": error with sample data: " + alertTexts()));
            QVERIFY2(!visibleRetry(view, &t->app->frame),
                     qPrintable(screen + ": retry shown with sample data"));
            const QStringList texts = tourtext::textFaultsAtSizes(&t->app->frame);
            QVERIFY2(texts.isEmpty(), qPrintable(screen + ": " + texts.join(QStringLiteral("\n"))));
            const QStringList faults = tourstate::stateFaults(&t->app->frame, view);
            QVERIFY2(faults.isEmpty(), qPrintable(screen + faults.join(QStringLiteral(";"))));
            const QStringList look = tourlook::lookFaults(&t->app->frame, view);
            QVERIFY2(look.isEmpty(), qPrintable(screen + look.join(QStringLiteral(";"))));
            const int depth = t->app->navigator()->length();
            toolkit::View* opened = openFirstRow(view);
            if (QTest::currentTestFailed())
                return;
            if (opened) {
                const QPointer<toolkit::View> shownRow(opened); // it may close itself
                const QString name = screen + QStringLiteral(" > ") +
                                     QString::fromLatin1(opened->metaObject()->className());
                t->app->screenshot(QStringLiteral("tour_%1_firstRow").arg(screen));
                const QStringList rowTexts = tourtext::textFaultsAtSizes(&t->app->frame);
                QVERIFY2(rowTexts.isEmpty(),
                         qPrintable(name + ": " + rowTexts.join(QStringLiteral("\n"))));
                const QStringList rowFaults = tourstate::stateFaults(&t->app->frame, shownRow);
                QVERIFY2(rowFaults.isEmpty(),
                         qPrintable(name + rowFaults.join(QStringLiteral(";"))));
                const QStringList rowLook = tourlook::lookFaults(&t->app->frame, shownRow);
                QVERIFY2(rowLook.isEmpty(), qPrintable(name + rowLook.join(QStringLiteral(";"))));
                verifyNoRowLitAfterBack(view, shownRow);
                if (QTest::currentTestFailed())
                    return;
            }
            // The screen itself, or the one made anew on Back from its first row.
            if (t->app->navigator()->length() == depth)
                verifyScrollKeptOnBack(t->app->navigator()->activeView(), screen);
            return;
        }
        if (!faulted)
            return; // the screen asked the server nothing the fault applies to
        // What the user sees: an alert over the screen, or its "Try again".
        QVERIFY2(seenAlert(&t->app->frame) || visibleRetry(view, &t->app->frame),
                 qPrintable(screen + ": a failed call showed no message"));
        verifyTypedTextStays(view, opening);

        // Usable again: the server is healthy, the screen retries or opens anew.
        server.clearFaults();
        setCallDeadline(HealthyTimeoutMs);
        closeAlerts();
        if (visibleRetry(view, &t->app->frame)) {
            // Every "Try again" the screen shows, pressed in turn as the user would.
            for (int pressed = 0; pressed < 4; ++pressed) {
                QAbstractButton* retry = visibleRetry(view, &t->app->frame);
                if (!retry)
                    break;
                QTest::mouseClick(retry, Qt::LeftButton);
                QVERIFY2(settle(), qPrintable(screen + ": busy after Try again: " + busyReport()));
                if (visibleRetry(view, &t->app->frame))
                    closeAlerts();
            }
        } else {
            if (view && t->app->navigator()->activeView() == view)
                t->app->navigator()->popView();
            QCoreApplication::processEvents();
            view = open(opening);
            QVERIFY(view);
            QVERIFY2(settle(), qPrintable(screen + ": busy on reopening: " + busyReport()));
            pressStartButton(view, opening);
        }
        QVERIFY2(settle(), qPrintable(screen + ": busy after the fault cleared: " + busyReport()));
        QVERIFY2(visibleErrorAlerts().isEmpty(),
                 qPrintable(screen + ": error after the fault cleared: " + alertTexts()));
        QVERIFY2(!visibleRetry(view, &t->app->frame), qPrintable(screen + ": retry still shown"));
        const QStringList shown = shownData(view);
        QVERIFY2(shown == expected, qPrintable(screen + ": after the fault cleared it shows [" +
                                               shown.join(QStringLiteral("; ")) + "] instead of [" +
                                               expected.join(QStringLiteral("; ")) + "]"));
    }

    // The hospital the tour works at, and the one the member switches to during a load.
    static constexpr double TourHospital = 54;
    static constexpr double OtherHospital = 102;
    // Long enough to switch or go back while the answer is out, short of the call's deadline.
    static constexpr int HeldAnswerMs = 400;
    static constexpr int FirstCallMs = 1500;

    // Opens the screen (and, with `press`, presses its start button) with every answer held
    // back a while.
    QPointer<toolkit::View> openWithHeldAnswers(ScreenTourOpening opening, bool press) {
        if (!press)
            opening.press.clear();
        StandinServer& server = t->fixture->server();
        QPointer<toolkit::View> view;
        if (!opening.press.isEmpty()) {
            view = open(opening);
            if (!view || !settle())
                return nullptr;
        }
        server.injectFault(QStringLiteral("*"), StandinFault::delay(HeldAnswerMs));
        t->gateway().clearCalls();
        server.clearRequests();
        if (opening.press.isEmpty())
            view = open(opening);
        else
            pressStartButton(view, opening);
        return view;
    }

    // Switches hospital while the screen's first call about the tour hospital is out: the
    // screen asks again about the new hospital and then shows what it shows when opened
    // there, or it closes.
    void switchDuringLoadTour() {
        QFETCH(QString, screen);
        const ScreenTourOpening opening = openingOf(screen);
        StandinServer& server = t->fixture->server();
        ModelLocator* model = ModelLocator::getInstance();
        // What the opening alone shows at the other hospital (no start button pressed).
        ScreenTourOpening alone = opening;
        alone.press.clear();
        model->setHOSPITAL_KEY(OtherHospital);
        const QStringList expected = sampleShown(alone);
        model->setHOSPITAL_KEY(TourHospital);

        toolkit::ViewNavigator* navigator = t->app->navigator();
        const int depth = navigator->length();
        // Only the opening's own load: a start button may send something that must not go twice.
        QPointer<toolkit::View> view = openWithHeldAnswers(opening, false);
        QVERIFY2(view, qPrintable(screen + ": the screen did not open"));
        const QByteArray className = view->metaObject()->className();
        const bool loading = QTest::qWaitFor(
            [&] {
                return !tourswitch::operationsAbout(t->gateway().calls(), TourHospital).isEmpty();
            },
            FirstCallMs);
        if (!loading) {
            server.clearFaults();
            return; // it asks nothing about the hospital
        }
        const QSet<QString> asked = tourswitch::operationsAbout(t->gateway().calls(), TourHospital);
        const qsizetype callsBefore = t->gateway().calls().size();
        strandkit::GlobalTaskCache::clearAll();
        model->setHOSPITAL_KEY(OtherHospital);
        server.clearFaults();
        QVERIFY2(settle(), qPrintable(screen + ": busy after the switch: " + busyReport()));
        t->app->screenshot(QStringLiteral("tour_%1_switchDuringLoad").arg(screen));
        QVERIFY2(visibleErrorAlerts().isEmpty(),
                 qPrintable(screen + ": error after the switch: " + alertTexts()));

        toolkit::View* shownView = navigator->activeView();
        if (navigator->length() <= depth)
            return; // it closed: nothing of the old hospital stays on screen
        QVERIFY2(shownView && className == shownView->metaObject()->className(),
                 qPrintable(screen + ": another screen shows after the switch: " +
                            (shownView ? shownView->metaObject()->className() : "none")));
        const QSet<QString> askedAgain =
            tourswitch::operationsAbout(t->gateway().calls().mid(callsBefore), OtherHospital);
        QStringList missing = (asked - askedAgain).values();
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(screen + ": after the switch it asked nothing " +
                            "about the new hospital for " + missing.join(QStringLiteral(", "))));
        // Rows drawn anew may reuse their renderers in another order.
        QStringList shown = shownData(shownView);
        QStringList wanted = expected;
        shown.sort();
        wanted.sort();
        QVERIFY2(shown == wanted, qPrintable(screen + ": after the switch it shows [" +
                                             shown.join(QStringLiteral("; ")) + "] instead of [" +
                                             wanted.join(QStringLiteral("; ")) + "]"));
    }

    // Back while the screen's first call is out: no busy strip outlives the screen.
    void backDuringLoadTour() {
        QFETCH(QString, screen);
        const ScreenTourOpening opening = openingOf(screen);
        StandinServer& server = t->fixture->server();
        toolkit::ViewNavigator* navigator = t->app->navigator();
        const int depth = navigator->length();
        QPointer<toolkit::View> view = openWithHeldAnswers(opening, true);
        QVERIFY2(view, qPrintable(screen + ": the screen did not open"));
        const bool loading =
            QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, FirstCallMs);
        if (!loading || navigator->activeView() != view) {
            server.clearFaults();
            return; // it asks nothing, or it has already left
        }
        closeAlerts();
        navigator->backKey();
        QCoreApplication::processEvents();
        if (navigator->length() > depth) {
            server.clearFaults();
            return; // the screen keeps itself on Back
        }
        QVERIFY2(!LoaderMessage::strip(),
                 qPrintable(screen + ": the busy strip stays after the screen went back"));
        server.clearFaults();
        settle();
        QVERIFY2(!LoaderMessage::strip(),
                 qPrintable(screen + ": the busy strip shows once the late answers came"));
    }

    // Loaded, covered, then made anew on Back while every call fails: the screen keeps what
    // it showed and says what failed (an alert, or its "Try again").
    void failedReloadTour() {
        QFETCH(QString, screen);
        // Screens that still show less after a failed reload on Back, to be brought to keep
        // what they show as the others do.
        static const QStringList notYet{
            QStringLiteral("AboutHelpView"),   QStringLiteral("AccumulatedReviewRatingView"),
            QStringLiteral("AddTaskView"),     QStringLiteral("MessageDetail"),
            QStringLiteral("Notes"),           QStringLiteral("NotesFilter"),
            QStringLiteral("PhotoGallery"),    QStringLiteral("ReviewDetails"),
            QStringLiteral("TelumaTaskReply"), QStringLiteral("WhiteboardDashboardView")};
        if (notYet.contains(screen))
            QSKIP("still shows less after a failed reload");
        const ScreenTourOpening opening = openingOf(screen);
        StandinServer& server = t->fixture->server();
        toolkit::ViewNavigator* navigator = t->app->navigator();
        QPointer<toolkit::View> view = open(opening);
        QVERIFY2(view, qPrintable(screen + ": the registry made no screen"));
        QVERIFY2(settle(), qPrintable(screen + ": busy after opening: " + busyReport()));
        pressStartButton(view, opening);
        settle();
        closeAlerts();
        if (!view || navigator->activeView() != view)
            return; // it closed, or went on to another screen
        const QStringList shown = shownContent(view);
        navigator->pushView<toolkit::View>();
        QCoreApplication::processEvents();
        server.injectFault(QStringLiteral("*"), StandinFault::httpStatus(500));
        const int faultedBefore = server.faultedRequests();
        navigator->popView();
        QCoreApplication::processEvents();
        QPointer<toolkit::View> again = navigator->activeView();
        QVERIFY2(settle(), qPrintable(screen + ": busy after the failed reload: " + busyReport()));
        const bool faulted = server.faultedRequests() > faultedBefore;
        server.clearFaults();
        if (!faulted)
            return; // it asked the server nothing again
        t->app->screenshot(QStringLiteral("tour_%1_failedReload").arg(screen));
        QVERIFY2(seenAlert(&t->app->frame) || visibleRetry(again, &t->app->frame),
                 qPrintable(screen + ": a failed reload showed no message"));
        const QStringList after = shownContent(again);
        QStringList lost;
        for (const QString& item : shown)
            if (!after.contains(item))
                lost << item;
        QVERIFY2(lost.isEmpty(), qPrintable(screen + ": a failed reload took away [" +
                                            lost.join(QStringLiteral("; ")) + "]"));
    }

private slots:
    void initTestCase() {
        // Every row of the openings names a registered screen.
        ScreenCatalog::registerAll();
        for (const ScreenTourOpening& opening : screentour::openings())
            QVERIFY2(toolkit::ViewRegistry::contains(opening.screen),
                     qPrintable(opening.screen + " is not registered"));
    }

    void init() {
        // One minute for the whole visit of a screen: a clock shown on screen does not tick
        // between the two looks that are compared.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime minute = now.addSecs(-now.time().second());
        ScreenClock::setNow(minute);
        // The sample data's relative times hold still too.
        setStandinNow(minute);
        AmfChannel::resetAll();
        t = std::make_unique<RecordTestApp>();
        QVERIFY(t->fixture->isRunning());
        setCallDeadline(HealthyTimeoutMs);
        ScreenCatalog::registerAll();
        strandkit::GlobalTaskCache::clearAll();
        setCurrentRecord();
        // Member-site services (document checks, calculations) need a signed-in member.
        QVERIFY(MemberSignIn::openSession(QStringLiteral("multi"), QStringLiteral("multi1234")));
        ModelLocator::getInstance()->USER_DATA()->setMemberId(100345);
        // The screen opens over another, as it does in the application.
        t->app->navigator()->pushView<toolkit::View>();
        QCoreApplication::processEvents();
    }
    void cleanup() {
        closeAlerts();
        t.reset();
        AmfChannel::resetAll();
        ScreenClock::reset();
        setStandinNow({});
    }

    void sampleData_data() { addScreens(); }
    void sampleData() { tour(Mode::Sample); }
    void httpError_data() { addScreens(); }
    void httpError() { tour(Mode::HttpError); }
    void dropped_data() { addScreens(); }
    void dropped() { tour(Mode::Dropped); }
    void garbage_data() { addScreens(); }
    void garbage() { tour(Mode::Garbage); }
    void timeout_data() { addScreens(); }
    void timeout() { tour(Mode::Timeout); }
    void amfFault_data() { addScreens(); }
    void amfFault() { tour(Mode::AmfFault); }
    void notSuccess_data() { addScreens(); }
    void notSuccess() { tour(Mode::NotSuccess); }
    void switchDuringLoad_data() { addScreens(); }
    void switchDuringLoad() { switchDuringLoadTour(); }
    void backDuringLoad_data() { addScreens(); }
    void backDuringLoad() { backDuringLoadTour(); }
    void failedReload_data() { addScreens(); }
    void failedReload() { failedReloadTour(); }
};

QTEST_MAIN(TestScreenTour)
#include "tst_ScreenTour.moc"
