/*
 * Lists the personal events of one day, loaded page by page, with a type filter and a button that
 * adds an event. The paging controller owns the loading: for each page it calls back for the
 * arguments, which are built from m_curDate. Choosing a day goes through showDay, which stores the
 * date and reloads, while the type buttons only filter again the rows already loaded. Screens
 * opened from here report a change with REQUIRE_REFRESH, which activate answers with a reload.
 */
#include "view/task/PersonalEventView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/component/ButtonBar.h"
#include "helper/component/DayStepper.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/task/PersonalEventItemRenderer.h"
#include "view/task/TelumaTaskView.h"
#include "vo/PaginationParam.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Empty = QStringLiteral("empty");
} // namespace

PersonalEventView::PersonalEventView(QWidget* parent)
    : toolkit::View(parent)
    , m_curDate(ScreenClock::now())
    , m_dayBar(new DayStepper(this))
    , m_btFilter(new ButtonBar({{QStringLiteral("btnAll"), tr("All")},
                                {QStringLiteral("btnPersonal"), PERSONAL_EVENT},
                                {QStringLiteral("btnProfessional"), PUBLIC_EVENT}},
                               this))
    , m_list(new toolkit::ListView(this))
    , m_loading(new QLabel(tr("Loading the events..."), this))
    , m_empty(new QLabel(tr("No events on this day."), this))
    , m_btnAdd(new QPushButton(tr("+ Event"), this)) {
    setTitle(tr("Personal Event"));
    setKeptAlive(true);
    m_btFilter->setObjectName(QStringLiteral("btFilter"));
    // Selected before the change signal is connected below, so this first choice doesn't run the
    // filter on a list that has no paging yet.
    m_btFilter->setSelectedIndex(0);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<PersonalEventItemRenderer>();
    m_loading->setObjectName(QStringLiteral("loadingPanel"));
    m_empty->setObjectName(QStringLiteral("emptyDay"));
    for (QLabel* label : {m_loading, m_empty})
        label->setAlignment(Qt::AlignCenter);
    m_btnAdd->setObjectName(QStringLiteral("btnAdd"));
    setActionContent({m_btnAdd});

    m_paging = new PagedListController(this, m_list);
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->appointmentEventService,
                                         &AppointmentEventService::GetPersonalEventByRange),
                           [this](int page, int size) {
                               PaginationParam param;
                               param.PageIndex = page;
                               param.PageSize = size;
                               // The date is read for each request and not captured once, so later
                               // pages follow the day now shown. The same day is passed twice, as
                               // both ends of the range.
                               const QString day = TelumaTaskView::dayText(m_curDate);
                               return QVariantList{day, day, QVariant::fromValue(param)};
                           });
    // A day with 25 events spans three pages: 10, 10 and 5 rows.
    m_paging->setPageSize(10);
    m_paging->setEndDistance(0);
    // The filter sees rows only after they are loaded and isn't part of the request, so a page of
    // 10 can add fewer than 10 visible rows.
    m_paging->setRowFilter([this](const QVariant& row) { return additionalFilter(row); });
    m_paging->useStates(m_loading, m_empty, Empty);
    m_paging->setFailureText(tr("Loading the events"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_dayBar);
    column->addWidget(m_btFilter);
    column->addWidget(m_list, 1);
    column->addWidget(m_loading);
    column->addWidget(m_empty);
    column->addWidget(m_paging->retryButton());

    connect(m_dayBar, &DayStepper::dayChosen, this, &PersonalEventView::showDay);
    connect(m_btFilter, &ButtonBar::change, this, [this](int) { m_paging->rows()->refresh(); });
    connect(m_btnAdd, &QPushButton::clicked, this, [this] {
        // Without a navigator there is nowhere to push the screen, so the click does nothing.
        if (navigator())
            navigator()->pushView(QStringLiteral("AddEvent"));
    });
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        if (index >= 0 && navigator())
            navigator()->pushView(QStringLiteral("PersonalEventDetail"), row);
    });
}

// Index 0 is "All", 1 is personal and 2 is professional, in the order the buttons were given to
// the bar. A negative index, meaning no choice, also passes everything. The type must match
// exactly, so a row with an unknown or missing type appears only under "All".
bool PersonalEventView::additionalFilter(const QVariant& row) const {
    const int choice = m_btFilter->selectedIndex();
    if (choice <= 0)
        return true;
    const QString type = Record::from(row).value(QStringLiteral("EventType")).toString();
    return type == (choice == 1 ? PERSONAL_EVENT : PUBLIC_EVENT);
}

// The first load takes the same path as a day step, which also sets the day bar to today.
void PersonalEventView::creationComplete() {
    showDay(m_curDate);
}

void PersonalEventView::activate() {
    // Other returns keep the loaded pages as they are.
    if (returnedObject().toString() == REQUIRE_REFRESH)
        m_paging->reload();
}

// The date must be stored before the reload, because the request arguments are built from
// m_curDate.
void PersonalEventView::showDay(const QDateTime& day) {
    m_curDate = day;
    m_dayBar->setDay(day);
    m_paging->reload();
}
