#pragma once

#include "toolkit/ArrayCollection.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QWidget;
class ReviewMarker;
namespace toolkit {
class EmptyNotice;
class ListView;
class View;
} // namespace toolkit

// The detail screen of one group of a review list (a patient's tests, studies or
// follow-ups): it shows deep copies of the group's items, so that ticks made here never
// reach the list's own rows; a toggle switches between the pending items only (at first) and
// all of them, each time from fresh copies; the action strip follows tick changes; a mark
// that the server accepted goes back, handing back the screen's refresh flag.
//
//   m_group = new GroupDetail(this, m_list, m_btShow, m_btContainer);
//   m_group->setItems(Record::from(data()).value("RecentLabTest").toList());
//   ReviewMarker::Mark mark = ...;
//   mark.accepted = m_group->goBackWith(QVariant());     // or "requreiRefresh"
//   m_group->marker()->addMark(m_btReviewed, mark);
class GroupDetail : public QObject {
    Q_OBJECT

public:
    GroupDetail(toolkit::View* screen, toolkit::ListView* list, QAbstractButton* toggle,
                QWidget* strip, const QString& tickField = QStringLiteral("selected"));

    // The group's items as handed over; the list shows copies of them.
    void setItems(const QVariantList& items);
    QVariantList items() const { return m_items; }
    // Which items show while the toggle is off: `statusField` equal to `pending` by default
    // ("Status", "Pending").
    void setPendingTest(std::function<bool(const QVariant& item)> pending);

    bool showAll() const { return m_showAll; }
    void setShowAll(bool all);
    // The copies shown.
    toolkit::ArrayCollection* rows() { return &m_rows; }
    ReviewMarker* marker() const { return m_marker; }
    // An "accepted" step for a mark: pops the screen handing back `flag`.
    // `notice`: what the member is told, in a short notice that goes by itself.
    std::function<void(const QVariantList&)> goBackWith(const QVariant& flag,
                                                        const QString& notice = {}) const;

signals:
    void showAllChanged(bool all);

private:
    void rebuild();

    QPointer<toolkit::View> m_screen;
    QAbstractButton* m_toggle;
    toolkit::EmptyNotice* m_notice = nullptr;
    toolkit::ArrayCollection m_rows;
    QVariantList m_items;
    std::function<bool(const QVariant&)> m_pending;
    bool m_showAll = false;
    ReviewMarker* m_marker;
};
