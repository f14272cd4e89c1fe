/*
 * Turns a review group's data into a screen by passing the work to a panel. A subclass registers
 * its two marks through setMarks(), and creationComplete() later takes the items out of the
 * screen's data and opens the panel with them.
 */
#include "view/dashboard/ReviewGroupScreen.h"

#include "helper/viewerbase/GroupDetail.h"
#include "platform/amf/Record.h"
#include "view/dashboard/ReviewGroupPanel.h"

#include <QPushButton>

ReviewGroupScreen::ReviewGroupScreen(const QString& title, toolkit::ListView::RendererFactory rows,
                                     const QString& itemsField, QWidget* parent)
    : ViewBase(parent)
    , m_itemsField(itemsField)
    , m_panel(new ReviewGroupPanel(this, std::move(rows), tr("Show Reviewed"), tr("Hide Reviewed"),
                                   tr("Mark Reviewed"), tr("Unmark Reviewed"))) {
    setTitle(title);
}

GroupDetail* ReviewGroupScreen::group() const {
    return m_panel->group();
}

toolkit::ListView* ReviewGroupScreen::list() const {
    return m_panel->list();
}

// The status is captured by value, so the returned test can outlive the argument. The comparison
// is exact, including case.
std::function<bool(const QVariant&)> ReviewGroupScreen::inStatus(const QString& status) {
    return [status](const QVariant& item) {
        return Record::from(item).value(QStringLiteral("Status")).toString() == status;
    };
}

void ReviewGroupScreen::setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark) {
    // Replaces any `accepted` handler the caller has put in either mark.
    mark.accepted = group()->goBackWith(QVariant(), tr("Marked as reviewed"));
    unmark.accepted = group()->goBackWith(QVariant(), tr("Marked as not reviewed"));
    group()->marker()->addMark(m_panel->markButton(), std::move(mark));
    group()->marker()->addMark(m_panel->unmarkButton(), std::move(unmark));
}

void ReviewGroupScreen::creationComplete() {
    // A field that holds no list opens the panel without items.
    m_panel->open(Record::from(data()).value(m_itemsField).toList());
}
