/*
 * Asks the server for the tasks of a date window and turns the answer into rows in time order,
 * spread over the window's days. load() serves the first opening, a newly chosen window and a
 * changed task: it fixes the window's bounds and then reloads, and expand() uses those bounds on
 * the rows that arrive. A pull only refreshes and leaves the bounds as they are.
 */
#include "view/dashboard/task/TaskDashbboardView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/RangeScheduleDataProvider.h"
#include "helper/converter/ClientTaskConverter.h"
#include "helper/converter/ConverterRows.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/dashboard/task/TaskDashboardItemRenderer.h"

#include <algorithm>

namespace {
const QString AssignedDateObject = QStringLiteral("AssignedDateObject");

QDateTime midnightOf(const QDate& day) {
    return QDateTime(day, QTime(0, 0));
}

QDateTime assignedOf(const QVariant& row) {
    return Record::from(row).value(AssignedDateObject).toDateTime();
}
} // namespace

TaskDashbboardView::TaskDashbboardView(QWidget* parent)
    : WidgetListScreen(
          tr("Task"), tr("No tasks in these days."), [] { return new TaskDashboardItemRenderer; },
          parent)
    , m_window(new DateWindowBar(this)) {
    setKeptAlive(true);
    m_window->setDefaultSpan(0, 3);
    addAboveList(m_window);
    // The two page parameters are not used: the request is for the whole window. Without a user
    // the last argument is an empty variant, so the list keeps its four entries.
    paging()->setPageTask([this](int, int) -> strandkit::Task* {
        const DateWindow window = m_window->window();
        UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
        auto* call = new strandkit::DelegateInvoker(bindOperation(
            ServiceLocator::getInstance()->taskServices, &TaskService::GetGlobalTask));
        call->setResultConverter(&ClientTaskConverter::globalTaskConverter);
        call->setArguments(QVariantList{window.startText(), window.endText(),
                                        ModelLocator::getInstance()->HOSPITAL_KEY(),
                                        user ? QVariant(user->MemberId()) : QVariant()});
        return call;
    });
    paging()->setRowShaper([this](const QVariantList& rows) { return expand(rows); });
    paging()->setFailureText(tr("Loading the tasks"));
    // A pull asks again for the window shown, whose rows stay until the answer.
    enablePullRefresh([this] { paging()->refresh(); });
    connect(m_window, &DateWindowBar::windowChosen, this, [this] { load(); });
    // A negative index or a row that is not a record opens nothing.
    connect(list(), &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        if (index >= 0 && Record::isRecord(row))
            openScreen(QStringLiteral("TelumaTaskDetail"), row);
    });
}

QVariantList TaskDashbboardView::expand(const QVariantList& rows) const {
    QVariantList inWindow;
    for (const QVariant& row : rows) {
        // A missing or unreadable date gives an invalid QDateTime, and such a row is dropped
        // below.
        const QDateTime assigned = assignedOf(row);
        if (Record::isRecord(row) && assigned.isValid() && assigned >= m_currentDate &&
            assigned <= m_futureDate)
            inWindow << row;
    }
    // The sort is stable, so tasks assigned at the same instant keep the order of the answer.
    ConverterRows::stableSortByKey(
        inWindow, [](const QVariant& row) { return ConverterRows::instantKey(assignedOf(row)); });
    // The provider is given a pointer to this local collection, so the collection is declared
    // first and outlives it. The dates must be set before refresh(), and the result read after it.
    toolkit::ArrayCollection dataList(inWindow);
    RangeScheduleDataProvider rangeProvider;
    rangeProvider.setDataProvider(&dataList);
    rangeProvider.setStartDate(m_currentDate);
    rangeProvider.setEndDate(m_futureDate);
    rangeProvider.refresh();
    return rangeProvider.resultDataProvider()->sourceRows();
}

void TaskDashbboardView::load() {
    const DateWindow window = m_window->apply();
    // Both bounds are set before the reload, since expand() tests the arriving rows against them.
    m_currentDate = midnightOf(window.start);
    m_futureDate = midnightOf(window.end);
    paging()->reload();
}

void TaskDashbboardView::firstLoad() {
    load();
}

void TaskDashbboardView::activate() {
    WidgetListScreen::activate();
    // The returned value must match the exact spelling of REQUIRE_REFRESH; any other leaves the
    // list as it was.
    if (returnedObject().toString() == REQUIRE_REFRESH)
        load();
}
