#pragma once

#include "helper/viewerbase/HandledCalls.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <utility>

class QAbstractButton;
class QWidget;
namespace toolkit {
class ArrayCollection;
class View;
} // namespace toolkit

// Review marking of a list: rows carry a tick (field `tickField`, set by the row's tick box,
// which bubbles "selectionChange"); the action bar shows while any row is ticked; each mark
// button sends the ticked rows to the server and, once the server accepted, lets the screen
// reload, update its rows or go back.
//
// An answer is read with the one reader of answers (ServerAnswer): a fault, or IsSuccess
// present and false, is a refusal; an answer without IsSuccess is accepted. On a refusal the
// rows and their ticks stay and the message shows. A mark button does nothing while its call
// runs. A mark that takes several calls (one per follow-up, say) counts the answers itself:
// it is accepted when every call was, and otherwise says how many failed.
//
//   m_marks = new ReviewMarker(this, m_paging->rows(), m_markBar);
//   m_marks->watch(m_list);
//   ReviewMarker::Mark reviewed;
//   reviewed.what = tr("Marking as reviewed");
//   reviewed.operation = bindOperation(services->dailyOverviewServices,
//                                      &DailyOverviewService::UpdateReviewStatus);
//   reviewed.calls = [](const QVariantList& rows) {
//       return QList<QVariantList>{{ReviewMarker::idsOf(rows, "Id"), "BouncedTab", true}};
//   };
//   reviewed.accepted = ReviewMarker::reloadPageOne(m_paging);
//   m_marks->addMark(m_btnReviewed, reviewed);
class ReviewMarker : public QObject {
    Q_OBJECT

public:
    struct Mark {
        // Names the action in messages: "Marking as reviewed".
        QString what;
        strandkit::DelegateInvoker::Operation operation;
        // The argument lists of the calls for the marked rows: one list, one call.
        std::function<QList<QVariantList>(const QVariantList& rows)> calls;
        // Which ticked rows this mark takes (all ticked rows when unset).
        std::function<bool(const QVariant& row)> takes;
        // Shown when no ticked row is taken, under `nothingTickedTitle`; nothing is sent.
        QString nothingTicked;
        QString nothingTickedTitle = QStringLiteral("Error");
        // After the server accepted every call, with the rows that were marked.
        std::function<void(const QVariantList& rows)> accepted;
        // The accepted step writes the new state into rows the screens below share, so they
        // need not reload to show it.
        bool changesSharedRows = false;
    };

    ReviewMarker(toolkit::View* screen, toolkit::ArrayCollection* rows, QWidget* bar,
                 const QString& tickField = QStringLiteral("Selected"));

    // Follows the tick events ("selectionChange" unless a row names another) that the rows
    // inside `list` bubble.
    void watch(QObject* list, const QString& tickEvent = QStringLiteral("selectionChange"));
    // Shows the bar while any row is ticked, hides it otherwise.
    void refreshBar();
    // Whether a change of the rows (a page in, a reload) re-evaluates the bar; true unless a
    // screen wants the bar to follow tick changes only.
    void setFollowsRows(bool follows) { m_followsRows = follows; }
    // Rows of another hospital are never sent: a guard that says the rows are stale refuses.
    void setGuard(HospitalSwitchGuard* guard) { m_guard = guard; }

    void addMark(QAbstractButton* button, Mark mark);
    // Runs a mark as its button does (for marks without a button of their own).
    void run(const Mark& mark, QAbstractButton* button = nullptr);

    QVariantList tickedRows() const;
    bool isMarking() const { return m_running > 0; }
    QString tickField() const { return m_tickField; }

    // The ids of rows, in row order: `field` of each.
    static QVariantList idsOf(const QVariantList& rows, const QString& field);
    // The records a status call sends for `rows`, in row order: one `Item` each (a value
    // object with a `Status` field), its ids copied from the row's fields
    // (`{&Item::TestId, "Id"}`), the signed-in member's user name in `user` and `status`.
    template <typename Item>
    static QVariantList statusItems(const QVariantList& rows, const QString& status,
                                    std::initializer_list<std::pair<int Item::*, const char*>> ids,
                                    QString Item::*user);
    static QString signedInUserName();
    // The common "accepted" steps.
    static std::function<void(const QVariantList&)> reloadPageOne(class PagedListController* list);
    // Goes back handing `handedBack` down; a `notice` says what was done, and goes by itself.
    static std::function<void(const QVariantList&)>
    goBack(toolkit::View* screen, const QVariant& handedBack, const QString& notice = {});

signals:
    void marked(const QVariantList& rows);
    // `failedCalls` of `calls` were refused or failed; `message` is what the user was told.
    void refused(int failedCalls, int calls, const QString& message);

private:
    void finish(const Mark& mark, QAbstractButton* button, const QVariantList& rows, int calls,
                int failed, const QString& reason);

    QPointer<toolkit::View> m_screen;
    toolkit::ArrayCollection* m_rows;
    QPointer<QWidget> m_bar;
    QString m_tickField;
    QPointer<HospitalSwitchGuard> m_guard;
    HandledCalls m_calls;
    int m_running = 0;
    bool m_followsRows = true;
};

template <typename Item>
QVariantList
ReviewMarker::statusItems(const QVariantList& rows, const QString& status,
                          std::initializer_list<std::pair<int Item::*, const char*>> ids,
                          QString Item::*user) {
    const QString name = signedInUserName();
    QVariantList items;
    for (const QVariant& value : rows) {
        const Record row = Record::from(value);
        Item item;
        for (const auto& [member, field] : ids)
            item.*member = row.value(QString::fromLatin1(field)).toInt();
        item.*user = name;
        item.Status = status;
        items << QVariant::fromValue(item);
    }
    return items;
}
