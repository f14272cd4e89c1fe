/*
 * Runs one call per report level and keeps each level's rows so that climbing back needs no new
 * call. request() numbers a call and makes its level current; answered() or failed() then checks
 * that number before touching any state. Rows of a level already left are stored but not shown.
 * The busy state follows only the current level, so it is worked out again whenever that level or
 * the set of pending calls changes.
 */
#include "helper/viewerbase/DrillDownFrame.h"

#include "helper/ServerAnswer.h"
#include "helper/viewerbase/CallFailure.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/Task.h"
#include "toolkit/Event.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QAbstractButton>

#include <QPointer>

DrillDownFrame::DrillDownFrame(QObject* parent)
    : QObject(parent)
    , m_subject(tr("The report")) {}

DrillDownFrame::~DrillDownFrame() = default;

void DrillDownFrame::setTopLevel(int level) {
    m_top = level;
    // Once a level is on screen only the limit for back() moves; the current level stays.
    if (m_shown < 0)
        m_level = level;
}

void DrillDownFrame::setChart(bool chart) {
    m_chart = chart;
    // Before any answer the level asked is drawn empty.
    const int level = m_shown >= 0 ? m_shown : m_level;
    // Set before the signal, so that its slots can read shownBy().
    m_shownBy = ShownBy::Mode;
    emit levelShown(level, m_rows.value(level));
}

bool DrillDownFrame::request(int level) {
    strandkit::Task* task = m_fetch ? m_fetch(level) : nullptr;
    if (!task)
        return false;
    // Numbers run across all levels from 1. If level 1 is asked as call 4 and again as call 5, the
    // end of call 4 finds 5 in m_newest and is dropped.
    const int call = ++m_callCount;
    m_newest.insert(level, call);
    m_pending.insert(level);
    m_level = level;
    m_calls.adopt(task);
    // Released only after the outcome was handled, because answered() still reads the result from
    // the task.
    auto finish = [this, task] { m_calls.release(task); };
    connect(task, &strandkit::Task::completed, this,
            [this, level, call, finish](strandkit::Task* source) {
                answered(level, call, source);
                finish();
            });
    connect(task, &strandkit::Task::faulted, this,
            [this, level, call, finish](strandkit::Task*, const Fault& fault) {
                failed(level, call, ServerAnswer::faultText(m_subject, fault));
                finish();
            });
    connect(task, &strandkit::Task::canceled, this, [this, level, call, finish] {
        // A cancelled call has no message: the level goes back and levelFailed is emitted, but no
        // alert opens.
        failed(level, call, QString());
        finish();
    });
    updateLoading();
    // Started last, so that a task ending at once finds its slots connected and its number
    // recorded.
    task->execute();
    return true;
}

bool DrillDownFrame::back() {
    if (m_level <= m_top)
        return false;
    m_level -= 1;
    // A call still out for the level left is no longer waited for.
    updateLoading();
    show(m_level, ShownBy::Back);
    return true;
}

void DrillDownFrame::bindBack(toolkit::View* screen, QAbstractButton* button) {
    QPointer<toolkit::View> view(screen);
    connect(button, &QAbstractButton::clicked, this, [this, view] {
        // At the top level back() is false and the view is popped. The guarded pointer covers a
        // screen destroyed before the frame.
        if (!back() && view && view->navigator())
            view->navigator()->popView();
    });
    connect(screen, &toolkit::View::backKeyPressed, this, [this](toolkit::Event& event) {
        // Preventing the default keeps the key from leaving the screen; at the top level the event
        // takes its normal course.
        if (back())
            event.preventDefault();
    });
}

void DrillDownFrame::answered(int level, int call, strandkit::Task* task) {
    if (m_newest.value(level) != call)
        return;
    const QVariant answer = task->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        // m_newest still holds this call, so failed() accepts it and does the clean-up.
        failed(level, call, ServerAnswer::failureText(m_subject, answer));
        return;
    }
    m_pending.remove(level);
    m_rows.insert(level, rowsOf(answer));
    updateLoading();
    if (level == m_level)
        show(level, ShownBy::Answer);
}

void DrillDownFrame::failed(int level, int call, const QString& message) {
    if (m_newest.value(level) != call)
        return;
    // Without an entry the lookup gives 0, which no call has, so a later outcome of the same call
    // is ignored.
    m_newest.remove(level);
    m_pending.remove(level);
    // The user has left this level, so its failure raises neither alert nor signal.
    if (level != m_level) {
        updateLoading();
        return;
    }
    // If level 1 fails while level 0 is shown, level 0 is current again. Before any answer the
    // failed level stays current, so reload() asks for it again.
    if (m_shown >= 0)
        m_level = m_shown;
    updateLoading();
    if (!message.isEmpty())
        CallFailure::report(screen(), message, QString());
    emit levelFailed(level, message);
}

QWidget* DrillDownFrame::screen() const {
    for (QObject* object = parent(); object; object = object->parent())
        if (auto* widget = qobject_cast<QWidget*>(object))
            return widget;
    return nullptr;
}

void DrillDownFrame::show(int level, ShownBy by) {
    if (level < 0)
        return;
    m_shown = level;
    m_shownBy = by;
    emit levelShown(level, m_rows.value(level));
}

void DrillDownFrame::updateLoading() {
    // After a step back this may still be true, if the level returned to has a call of its own
    // out.
    const bool loading = m_pending.contains(m_level);
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged(loading);
}

QVariantList DrillDownFrame::rowsOf(const QVariant& answer) {
    // A bare list is taken as the rows; any other answer is read as a record with the rows in
    // Result, and gives none when that is absent.
    if (answer.metaType() == QMetaType::fromType<QVariantList>())
        return answer.toList();
    return Record::from(answer).value(QStringLiteral("Result")).toList();
}
