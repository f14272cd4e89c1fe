#pragma once

#include "helper/viewerbase/HandledCalls.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantList>

#include <functional>

class QAbstractButton;
struct Fault;

namespace strandkit {
class Task;
}
namespace toolkit {
class View;
}

// The levels of a drill-down report: one call per level, an answer kept per level, a back
// step that climbs one level from what is kept, and the chart/list mode.
//
// `level()` is the level asked last (a drill raises it as its call goes out); `shownLevel()`
// the level on screen. An answer is stored under the level it was asked for, and only the
// newest call of a level counts: an answer that a later call of its level superseded is
// dropped. It is shown only while its level is the current one. A call that fails brings the
// level back to the one on screen, clears the busy state and says in an alert what failed.
//
//   frame->setFetch([this](int level) { return newCallFor(level); });   // a new Task each time
//   connect(frame, &DrillDownFrame::levelShown, this, &Report::draw);   // chart or list
//   frame->request(0);
//   // a tap on a point or a row, read against the level it was drawn at:
//   if (frame->shownLevel() == 0 && m_date.takeMonthLabel(label)) frame->request(1);
//   frame->bindBack(this, btnBack);           // one level up; the top level leaves
class DrillDownFrame : public QObject {
    Q_OBJECT

public:
    // The call of one level, not yet executed; the frame executes it, owns it and deletes it
    // after it ended. nullptr sends nothing.
    using Fetch = std::function<strandkit::Task*(int level)>;

    explicit DrillDownFrame(QObject* parent = nullptr);
    ~DrillDownFrame() override;

    void setFetch(Fetch fetch) { m_fetch = std::move(fetch); }
    // The first level (0 unless set); back() at it leaves the screen.
    int topLevel() const { return m_top; }
    void setTopLevel(int level);
    // What the alert says could not be done, "The report" unless set.
    void setSubject(const QString& subject) { m_subject = subject; }

    int level() const { return m_level; }
    // -1 before the first answer.
    int shownLevel() const { return m_shown; }
    // Whether the current level's call is still out.
    bool isLoading() const { return m_loading; }

    // Why the level on screen was last shown: its answer arrived, a back step reached it, or
    // the chart/list mode changed. Screens that keep a level's answer apart from the frame
    // (a detail list) tell a mode change from an answer by it.
    enum class ShownBy { Answer, Back, Mode };
    ShownBy shownBy() const { return m_shownBy; }

    bool isChart() const { return m_chart; }
    // Redraws the level on screen in the new mode; sends nothing.
    void setChart(bool chart);

    // The rows last stored for a level; none when it has none.
    QVariantList rows(int level) const { return m_rows.value(level); }
    bool hasRows(int level) const { return m_rows.contains(level); }
    // Drops what is kept for a level (a screen that asks a level anew each visit).
    void forget(int level) { m_rows.remove(level); }

    // Sends the call of `level`, which becomes the current level. False when the fetch gave
    // no call (nothing was sent, the level stays).
    bool request(int level);
    // The current level asked again (a picker's new date).
    bool reload() { return request(m_level); }
    // One level up, shown from what is kept, without a call. False at the top level: the
    // screen is to be left.
    bool back();
    // The screen's back button and the device's back key step back, and leave the screen
    // from the top level.
    void bindBack(toolkit::View* screen, QAbstractButton* button);

signals:
    // A level is on screen: draw it as a chart or list it, by isChart().
    void levelShown(int level, const QVariantList& rows);
    void loadingChanged(bool loading);
    // The call of a level failed; the level is back at the one shown.
    void levelFailed(int level, const QString& message);

private:
    void answered(int level, int call, strandkit::Task* task);
    void failed(int level, int call, const QString& message);
    void show(int level, ShownBy by);
    QWidget* screen() const;
    void updateLoading();
    static QVariantList rowsOf(const QVariant& answer);

    Fetch m_fetch;
    QString m_subject;
    int m_top = 0;
    int m_level = 0;
    int m_shown = -1;
    bool m_chart = true;
    bool m_loading = false;
    ShownBy m_shownBy = ShownBy::Answer;
    int m_callCount = 0;
    // Out of the screen's tree: only the frame reports their failures.
    HandledCalls m_calls;
    // The newest call of each level; an answer of any other is stale.
    QHash<int, int> m_newest;
    // Levels whose newest call has not ended.
    QSet<int> m_pending;
    QHash<int, QVariantList> m_rows;
};
