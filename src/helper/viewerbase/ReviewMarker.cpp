/*
 * Sends the ticked rows of a list to the server and reports one result per mark, however many
 * calls it takes. Ticks live in the rows themselves; the bar and run() both read them through
 * tickedRows(). run() filters the rows, starts one invoker per argument list and counts the
 * answers in a shared tally, and the last answer leads to finish(). That ends the busy state and
 * then either runs the mark's accepted step or shows what failed.
 */
#include "helper/viewerbase/ReviewMarker.h"

#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/ConfirmedChange.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/Events.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QAbstractButton>

#include <memory>

ReviewMarker::ReviewMarker(toolkit::View* screen, toolkit::ArrayCollection* rows, QWidget* bar,
                           const QString& tickField)
    : QObject(screen)
    , m_screen(screen)
    , m_rows(rows)
    , m_bar(bar)
    , m_tickField(tickField) {
    if (m_bar)
        m_bar->hide();
    // Catches ticks that come or go with the rows themselves, without a tick event. The flag is
    // read at each change, so setFollowsRows() works at any time.
    connect(m_rows, &toolkit::ArrayCollection::collectionChanged, this, [this] {
        if (m_followsRows)
            refreshBar();
    });
}

void ReviewMarker::watch(QObject* list, const QString& tickEvent) {
    toolkit::Events::listen(list, tickEvent, [this](toolkit::Event&) { refreshBar(); });
}

void ReviewMarker::refreshBar() {
    if (m_bar)
        m_bar->setVisible(!tickedRows().isEmpty());
}

// Scans the collection on each call and keeps no selection of its own, so the result cannot drift
// from the rows.
QVariantList ReviewMarker::tickedRows() const {
    QVariantList ticked;
    for (int i = 0; i < m_rows->length(); ++i) {
        const QVariant row = m_rows->getItemAt(i);
        if (Record::from(row).value(m_tickField).toBool())
            ticked << row;
    }
    return ticked;
}

QVariantList ReviewMarker::idsOf(const QVariantList& rows, const QString& field) {
    QVariantList ids;
    for (const QVariant& row : rows)
        ids << Record::from(row).value(field);
    return ids;
}

QString ReviewMarker::signedInUserName() {
    return ModelLocator::getInstance()->USER_DATA()->Username();
}

std::function<void(const QVariantList&)> ReviewMarker::reloadPageOne(PagedListController* list) {
    // The step runs when the server has answered, and the list may be gone by then.
    QPointer<PagedListController> paging(list);
    return [paging](const QVariantList&) {
        if (!paging)
            return;
        // Clearing comes first, so that the reload does not bring back pages cached before the
        // mark.
        paging->clearCache();
        paging->reload();
    };
}

std::function<void(const QVariantList&)>
ReviewMarker::goBack(toolkit::View* screen, const QVariant& handedBack, const QString& notice) {
    QPointer<toolkit::View> view(screen);
    return [view, handedBack, notice](const QVariantList&) {
        if (!view || !view->navigator())
            return;
        // Set before either way of leaving, so the object is in place when the view closes.
        view->setReturnObject(handedBack);
        // Without a notice the view pops only while active, since popView() acts on the navigator:
        // with another screen on top, that one would go instead.
        if (!notice.isEmpty())
            ConfirmedChange::closeSaying(view, notice);
        else if (view->isActive())
            view->navigator()->popView();
    };
}

void ReviewMarker::addMark(QAbstractButton* button, Mark mark) {
    // The closure owns its copy of the mark, so later changes to the caller's Mark have no effect
    // on the button.
    connect(button, &QAbstractButton::clicked, this,
            [this, button, mark = std::move(mark)] { run(mark, button); });
}

void ReviewMarker::run(const Mark& mark, QAbstractButton* button) {
    // The flag sits on the button, so it blocks a second click there but not a mark on another
    // button, nor a run without one.
    if (button && button->property("markRunning").toBool())
        return;
    if (m_guard && !m_guard->rowsAreCurrent()) {
        // Rows of the hospital before a switch: they reload instead of being sent.
        Alert::show(tr("The hospital has changed; the list is loading again. Please mark "
                       "the rows once it has."),
                    QStringLiteral("Information"));
        m_guard->hospitalChanged();
        return;
    }
    // With 5 rows ticked and 3 taken, those 3 are sent without a word about the others; the alert
    // needs all to be left out. This list also goes to finish(), so ticks changed meanwhile do not
    // alter which rows count as marked.
    QVariantList rows;
    for (const QVariant& row : tickedRows())
        if (!mark.takes || mark.takes(row))
            rows << row;
    if (rows.isEmpty()) {
        Alert::show(mark.nothingTicked.isEmpty() ? tr("Please tick at least one row.")
                                                 : mark.nothingTicked,
                    mark.nothingTickedTitle);
        return;
    }
    // Leaves before the busy state begins, so there is nothing to undo, and the total below is at
    // least 1.
    const QList<QVariantList> calls = mark.calls ? mark.calls(rows) : QList<QVariantList>();
    if (calls.isEmpty() || !mark.operation)
        return;

    if (button)
        button->setProperty("markRunning", true);
    ++m_running;
    LoaderMessage::show(m_screen);
    // Answers are counted until every call of the mark has one.
    struct Tally {
        int answered = 0;
        int failed = 0;
        QString reason;
    };
    // Shared by the callbacks, as answers can arrive after run() has returned. The total is fixed
    // before the first call starts, so an early answer cannot end the mark too soon.
    auto tally = std::make_shared<Tally>();
    const int total = int(calls.size());
    QPointer<QAbstractButton> pressed(button);
    for (const QVariantList& arguments : calls) {
        auto* invoker = new strandkit::DelegateInvoker(mark.operation);
        // Held from before execute() until its answer releases it.
        m_calls.adopt(invoker);
        invoker->setArguments(arguments);
        auto answered = [this, tally, total, mark, pressed, rows, invoker](bool ok,
                                                                           const QString& reason) {
            m_calls.release(invoker);
            ++tally->answered;
            if (!ok) {
                ++tally->failed;
                // The first reason that is not empty wins; later ones are dropped.
                if (tally->reason.isEmpty())
                    tally->reason = reason;
            }
            if (tally->answered == total)
                finish(mark, pressed, rows, total, tally->failed, tally->reason);
        };
        invoker->subscribe(
            &strandkit::Task::completed, this, "answer", [answered](strandkit::Task* task) {
                const QVariant reply = task->resultObject();
                const bool ok = ServerAnswer::succeeded(reply);
                answered(ok, ok ? QString()
                                : Record::from(reply).value(QStringLiteral("Message")).toString());
            });
        invoker->subscribe(
            &strandkit::Task::faulted, this, "fault",
            [answered](strandkit::Task*, const Fault& fault) { answered(false, fault.message()); });
        // A cancelled call counts as failed without a reason. Left uncounted, the tally would
        // never reach the total, and the loader and the button's flag would stay on.
        invoker->subscribe(&strandkit::Task::canceled, this, "cancel",
                           [answered](strandkit::Task*) { answered(false, {}); });
        invoker->execute();
    }
}

void ReviewMarker::finish(const Mark& mark, QAbstractButton* button, const QVariantList& rows,
                          int calls, int failed, const QString& reason) {
    // The busy state ends before any signal or callback, so the accepted step may start another
    // mark from the same button.
    --m_running;
    LoaderMessage::hide();
    if (button)
        button->setProperty("markRunning", false);
    // Rows the server took are changed, also when some calls of the mark failed.
    if (failed < calls)
        ConfirmedChange::note(m_screen, failed == 0 && mark.changesSharedRows
                                            ? ConfirmedChange::Shown::InSharedRows
                                            : ConfirmedChange::Shown::ByReload);
    if (failed == 0) {
        // Listeners hear of the rows before the accepted step reloads the list or leaves the
        // screen.
        emit marked(rows);
        if (mark.accepted)
            mark.accepted(rows);
        // Comes last because the accepted step may have changed ticks within the rows.
        refreshBar();
        return;
    }
    // If 2 of 5 calls fail, the text reads "Marking as reviewed failed for 2 of 5.", with the
    // reason on a second line. A single call leaves out the numbers.
    QString message;
    if (calls > 1)
        message = tr("%1 failed for %2 of %3.").arg(mark.what).arg(failed).arg(calls);
    else
        message = tr("%1 failed.").arg(mark.what);
    if (!reason.trimmed().isEmpty())
        message += QLatin1Char('\n') + reason.trimmed();
    Alert::show(message, QStringLiteral("Error"));
    emit refused(failed, calls, message);
}
