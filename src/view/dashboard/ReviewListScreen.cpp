/*
 * Runs a paged review list whose query depends on a date window and a toggle. A subclass supplies
 * the server call and its arguments through setQuery() and the two marks through setMarks() or
 * setStatusMarks(). Choosing a window or switching the toggle reloads the list, and the query
 * reads both at the moment it is built. Nothing is loaded by the constructor: the first activate()
 * applies the window and starts the first load, so the query must be set by then.
 */
#include "view/dashboard/ReviewListScreen.h"

#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/ShowSwitch.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/components/LoadingView.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReviewListScreen::ReviewListScreen(const QString& title, const QString& noDataText,
                                   toolkit::ListView::RendererFactory rows, QWidget* parent)
    : ViewBase(parent)
    , m_body(new ReviewListBody(this, std::move(rows), new LoadingView(this),
                                QStringLiteral("selected")))
    , m_window(new DateWindowBar(this))
    , m_btShow(new ShowSwitch(this, tr("Show Reviewed"), tr("Hide Reviewed"))) {
    setTitle(title);
    setKeptAlive(true);
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_body->noData()->setText(noDataText);
    m_body->markBar()->setObjectName(QStringLiteral("btContainer"));
    m_window->setDefaultSpan(-2, 0);
    // The toggle already has these captions, but the mark and unmark buttons get their first text
    // here. A subclass may call this again with its own.
    setCaptions(tr("Show Reviewed"), tr("Hide Reviewed"), tr("Mark Reviewed"),
                tr("Unmark Reviewed"));

    PagedListController* paging = m_body->paging();
    connect(m_window, &DateWindowBar::windowChosen, paging, &PagedListController::reload);
    connect(m_btShow, &ShowSwitch::switched, paging, &PagedListController::reload);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_window);
    column->addWidget(m_btShow);
    m_body->layOut(column);
}

bool ReviewListScreen::showAll() const {
    return m_btShow->isOn();
}

void ReviewListScreen::setQuery(strandkit::DelegateInvoker::Operation operation,
                                QueryArguments arguments) {
    // The lambda reads the window and the toggle on each call, so a reload picks up their current
    // state without setting the query again. The local `paging` hides the method of that name
    // inside the lambda.
    paging()->setOperation(
        std::move(operation), [this, arguments = std::move(arguments)](int page, int size) {
            PaginationParam paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return arguments(m_window->window(), showAll(), QVariant::fromValue(paging));
        });
}

void ReviewListScreen::setCaptions(const QString& show, const QString& hide, const QString& mark,
                                   const QString& unmark) {
    m_btShow->setCaptions(show, hide);
    m_body->markButton()->setText(mark);
    m_body->unmarkButton()->setText(unmark);
}

// With `between` holding one value 7 the call gets key, start, end, 7, all, all, page; with it
// empty, the flags follow the end date directly. The hospital key is read per call, so a reload
// after a switch sends the new one.
ReviewListScreen::QueryArguments ReviewListScreen::windowArguments(const QVariantList& between) {
    return [this, between](const DateWindow& window, bool showAll, const QVariant& page) {
        QVariantList arguments{model()->HOSPITAL_KEY(), window.startText(), window.endText()};
        // `between` is spliced in value by value, not added as one nested list.
        arguments << between << showAll << showAll << page;
        return arguments;
    };
}

// readPage() fills the page as usual, then its rows are replaced by those of RecentData; the other
// fields stay as read.
PagedListController::Page ReviewListScreen::recentDataPage(const QVariant& result) {
    PagedListController::Page page = PagedListController::readPage(result);
    const Record answer = Record::from(Record::from(result).value(QStringLiteral("Result")));
    page.rows = answer.value(QStringLiteral("RecentData")).toList();
    return page;
}

// Both marks come from one factory with the statuses swapped: for open Pending and done Reviewed,
// mark goes from Pending to Reviewed and unmark from Reviewed to Pending.
void ReviewListScreen::setStatusMarks(const StatusMark& markAs, const QString& open,
                                      const QString& done, const QString& nothingToMark,
                                      const QString& nothingToUnmark) {
    ReviewMarker::Mark mark = markAs(open, done, nothingToMark);
    mark.accepted = ReviewMarker::reloadPageOne(paging());
    ReviewMarker::Mark unmark = markAs(done, open, nothingToUnmark);
    // Copied while `mark` is still whole; it is moved from in the call below.
    unmark.accepted = mark.accepted;
    setMarks(std::move(mark), std::move(unmark));
}

void ReviewListScreen::setMarks(ReviewMarker::Mark mark, ReviewMarker::Mark unmark) {
    marks()->addMark(m_body->markButton(), std::move(mark));
    marks()->addMark(m_body->unmarkButton(), std::move(unmark));
}

// The tick of the group itself is not looked at, just those of its items. For status Pending, a
// ticked Pending item is taken, while an unticked Pending one and a ticked Reviewed one are left
// out. An empty status skips both tests, so unticked items are taken too.
QVariantList ReviewListScreen::tickedItems(const QVariantList& groups, const QString& itemsField,
                                           const QString& status) {
    QVariantList items;
    for (const QVariant& group : groups)
        for (const QVariant& item : Record::from(group).value(itemsField).toList()) {
            const Record record = Record::from(item);
            if (status.isEmpty() || (record.value(QStringLiteral("selected")).toBool() &&
                                     record.value(QStringLiteral("Status")).toString() == status))
                items << item;
        }
    return items;
}

void ReviewListScreen::activate() {
    ViewBase::activate();
    if (!m_started) {
        m_started = true;
        // The window must be applied before the reload, whose query reads it.
        m_window->apply();
        paging()->reload();
        return;
    }
    // An empty list is not reloaded on return, even when the screen asked for it.
    if (m_reloadOnReturn && !paging()->rows()->isEmpty())
        paging()->reload();
}
