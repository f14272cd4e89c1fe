/*
 * Builds a list screen from a Setup: an optional search bar, date window and switch above a
 * ReviewListBody that holds the list, its paging and its mark buttons. The server calls are
 * supplied through setPageQuery and setMarkCall, and creationComplete starts the first load. A
 * search, a chosen date window, the switch and an accepted mark all go through reloadPageOne,
 * while query gathers the state of the controls. A control exists only if the setup asks for it,
 * so the methods test its member for null.
 */
#include "view/halverns/SiteListFrame.h"

#include "helper/viewerbase/ShowSwitch.h"
#include "helper/wrapper/StartupWrapper.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/BackButton.h"
#include "view/components/LoadingView.h"
#include "vo/halverns/PaginationVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SiteListFrame::SiteListFrame(Setup setup, QWidget* parent)
    : ViewBase(parent)
    , m_setup(std::move(setup)) {
    setTitle(m_setup.title);
    setKeptAlive(m_setup.keptAlive);
    if (!m_setup.viewMenu)
        setViewMenuItems({});
    const SiteRowStyle style = m_setup.rows;
    // The factory copies the row style, so the rows it makes don't depend on m_setup.
    m_body = new ReviewListBody(
        this, [style] { return static_cast<toolkit::ItemRenderer*>(new SiteRecordRowHost(style)); },
        new LoadingView(this),
        style.tickField.isEmpty() ? QStringLiteral("Selected") : style.tickField);
    m_body->noData()->setText(m_setup.noDataText.isEmpty() ? tr("Nothing to show")
                                                           : m_setup.noDataText);
    // Hidden until setMarkCall is called with a take-back, which shows it again.
    m_body->unmarkButton()->hide();

    setNavigationContent({BackButton::popping(this)});

    m_column = new QVBoxLayout(this);
    QVBoxLayout* column = m_column;
    if (m_setup.hasSearch) {
        m_txtSearch = new QLineEdit(this);
        m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
        m_txtSearch->setPlaceholderText(tr("Search"));
        auto* btnSearch = new QPushButton(tr("Search"), this);
        btnSearch->setObjectName(QStringLiteral("btnSearch"));
        auto* bar = new QHBoxLayout;
        bar->addWidget(m_txtSearch, 1);
        bar->addWidget(btnSearch);
        column->addLayout(bar);
        connect(btnSearch, &QPushButton::clicked, this, &SiteListFrame::reloadPageOne);
        connect(m_txtSearch, &QLineEdit::returnPressed, this, &SiteListFrame::reloadPageOne);
    }
    if (m_setup.hasDates) {
        m_window = new DateWindowBar(this);
        m_window->setDefaultSpan(m_setup.startDays, m_setup.endDays);
        column->addWidget(m_window);
        connect(m_window, &DateWindowBar::windowChosen, this, &SiteListFrame::reloadPageOne);
    }
    if (m_setup.hasSwitch) {
        m_btnSwitch = new ShowSwitch(this, m_setup.switchOffText, m_setup.switchOnText,
                                     m_setup.switchStartsOn);
        column->addWidget(m_btnSwitch);
        connect(m_btnSwitch, &ShowSwitch::switched, this, &SiteListFrame::reloadPageOne);
    }

    PagedListController* paging = m_body->paging();
    paging->setPageSize(m_setup.pageSize);
    paging->useBusyStrip(m_setup.busyStrip);
    paging->setFailureText(m_setup.failureText);
    // The untick shaper is installed only if the setup asks for it and names a tick field; the
    // "Selected" fallback above doesn't count here.
    if (m_setup.untickOnArrival && !m_setup.rows.tickField.isEmpty())
        paging->setRowShaper(PagedListController::untick(m_setup.rows.tickField));

    toolkit::ListView* rows = m_body->list();
    if (!m_setup.rows.arrowEvent.isEmpty())
        toolkit::Events::listen(rows, m_setup.rows.arrowEvent, [this](toolkit::Event& event) {
            // The event is dealt with here, so it isn't passed on to the widgets above the list.
            event.stopPropagation();
            openDetail(event.data);
        });
    if (m_setup.rowTapOpensDetail)
        connect(rows, &toolkit::ListView::itemClicked, this,
                [this](int index, const QVariant& row) {
                    if (index >= 0)
                        openDetail(row);
                });

    // The body is laid out last so that it comes below the controls already in the column.
    m_body->layOut(column);
    setCurrentState(PagedListController::LOADING);
}

// Without a switch the setup's starting state holds throughout, so a list can fix it.
bool SiteListFrame::switchOn() const {
    return m_btnSwitch ? m_btnSwitch->isOn() : m_setup.switchStartsOn;
}

SiteListFrame::Query SiteListFrame::query() const {
    Query query;
    query.switchOn = switchOn();
    // Nothing typed goes out as an empty text, not as no text.
    query.search = m_txtSearch ? m_txtSearch->text() : QString();
    if (query.search.isNull())
        query.search = QStringLiteral("");
    if (m_window)
        query.window = m_window->window();
    return query;
}

void SiteListFrame::setPageQuery(strandkit::DelegateInvoker::Operation operation,
                                 PageArguments arguments) {
    m_body->paging()->setOperation(std::move(operation),
                                   [this, arguments = std::move(arguments)](int page, int size) {
                                       // The query is taken when the arguments are built, so a
                                       // later page is asked for with the controls' state at that
                                       // moment.
                                       PaginationVo paging;
                                       paging.PageIndex = page;
                                       paging.PageSize = size;
                                       return arguments(QVariant::fromValue(paging), query());
                                   });
}

void SiteListFrame::setMarkCall(strandkit::DelegateInvoker::Operation operation,
                                MarkArguments arguments, const QString& markText,
                                const QString& takeBackText, bool withTakeBack,
                                std::function<void()> afterAccepted) {
    // The same operation serves both buttons and only the flag and the texts differ. With
    // withTakeBack false the second pass is skipped and the unmark button stays hidden.
    for (const bool flag : {true, false}) {
        if (!flag && !withTakeBack)
            continue;
        QPushButton* button = flag ? m_body->markButton() : m_body->unmarkButton();
        button->setText(flag ? markText : takeBackText);
        button->show();
        ReviewMarker::Mark mark;
        mark.what = flag ? markText : takeBackText;
        mark.operation = operation;
        mark.calls = [arguments, flag](const QVariantList& rows) {
            // One call carries all the rows handed over, rather than one call per row.
            return QList<QVariantList>{arguments(rows, flag)};
        };
        mark.accepted = [this, afterAccepted](const QVariantList&) {
            // The reload is requested before afterAccepted runs, so the callback can't count on
            // the new rows being there.
            reloadPageOne();
            if (afterAccepted)
                afterAccepted();
        };
        m_body->marks()->addMark(button, mark);
    }
}

void SiteListFrame::reloadPageOne() {
    // The date window is applied before the load, because the page's arguments read it through
    // query.
    if (m_window)
        m_window->apply();
    m_body->reloadPageOne();
}

void SiteListFrame::refreshCounters() {
    if (!m_counters)
        m_counters = new StartupWrapper(this);
    m_counters->refreshCountAlert();
}

void SiteListFrame::addHeader(QWidget* header) {
    // Index 0 puts the header above everything; a second header would land above the first.
    m_column->insertWidget(0, header);
}

void SiteListFrame::creationComplete() {
    // Loading waits for this call so that a subclass constructor can first install its page query.
    reloadPageOne();
}

void SiteListFrame::openDetail(const QVariant& row) {
    // A list without a detail screen ignores the request, and so does a row that isn't a record.
    if (!m_setup.detailScreen.isEmpty() && Record::isRecord(row))
        openScreen(m_setup.detailScreen, row);
}
