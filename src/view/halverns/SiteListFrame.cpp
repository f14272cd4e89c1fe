#include "view/halverns/SiteListFrame.h"

#include "helper/viewerbase/RecordLinks.h"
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
    , m_setup(std::move(setup))
    , m_list(new toolkit::ListView(this))
    , m_loading(new LoadingView(this))
    , m_noData(new QLabel(this))
    , m_markBar(new QWidget(this))
    , m_btnMark(new QPushButton(m_markBar))
    , m_btnTakeBack(new QPushButton(m_markBar))
    , m_switchOn(m_setup.switchStartsOn) {
    setTitle(m_setup.title);
    setKeptAlive(m_setup.keptAlive);
    if (!m_setup.viewMenu)
        setViewMenuItems({});
    m_list->setObjectName(QStringLiteral("list"));
    const SiteRowStyle style = m_setup.rows;
    m_list->setItemRendererFactory(
        [style] { return static_cast<toolkit::ItemRenderer*>(new SiteRecordRowHost(style)); });
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setText(m_setup.noDataText.isEmpty() ? tr("Nothing to show") : m_setup.noDataText);
    m_markBar->setObjectName(QStringLiteral("markBar"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnTakeBack->setObjectName(QStringLiteral("btnUnmark"));
    m_btnTakeBack->hide();

    setNavigationContent({BackButton::popping(this)});

    auto* column = new QVBoxLayout(this);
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
        m_btnSwitch = new QPushButton(this);
        m_btnSwitch->setObjectName(QStringLiteral("btnShowAll"));
        m_btnSwitch->setCheckable(true);
        const auto showSwitch = [this] {
            m_btnSwitch->setChecked(m_switchOn);
            m_btnSwitch->setText(m_switchOn ? m_setup.switchOnText : m_setup.switchOffText);
        };
        showSwitch();
        column->addWidget(m_btnSwitch);
        connect(m_btnSwitch, &QPushButton::clicked, this, [this, showSwitch] {
            m_switchOn = !m_switchOn;
            showSwitch();
            reloadPageOne();
        });
    }

    m_paging = new PagedListController(this, m_list);
    m_paging->setPageSize(m_setup.pageSize);
    m_paging->useStates(m_loading, m_noData);
    m_paging->useBusyStrip(m_setup.busyStrip);
    m_paging->setFailureText(m_setup.failureText);
    m_paging->followHospital();
    if (m_setup.untickOnArrival && !m_setup.rows.tickField.isEmpty())
        m_paging->setRowShaper(PagedListController::untick(m_setup.rows.tickField));

    m_marks = new ReviewMarker(this, m_paging->rows(), m_markBar,
                               m_setup.rows.tickField.isEmpty() ? QStringLiteral("Selected")
                                                                : m_setup.rows.tickField);
    m_marks->watch(m_list);
    m_marks->setGuard(m_paging->hospitalGuard());
    RecordLinks::attach(this, m_list);
    if (!m_setup.rows.arrowEvent.isEmpty())
        toolkit::Events::listen(m_list, m_setup.rows.arrowEvent, [this](toolkit::Event& event) {
            event.stopPropagation();
            openDetail(event.data);
        });
    if (m_setup.rowTapOpensDetail)
        connect(m_list, &toolkit::ListView::itemClicked, this,
                [this](int index, const QVariant& row) {
                    if (index >= 0)
                        openDetail(row);
                });

    auto* bar = new QHBoxLayout(m_markBar);
    bar->addWidget(m_btnMark);
    bar->addWidget(m_btnTakeBack);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    column->addWidget(m_markBar);
    m_markBar->hide();
    setCurrentState(PagedListController::LOADING);
}

SiteListFrame::Query SiteListFrame::query() const {
    Query query;
    query.switchOn = m_switchOn;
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
    m_paging->setOperation(std::move(operation),
                           [this, arguments = std::move(arguments)](int page, int size) {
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
    for (const bool flag : {true, false}) {
        if (!flag && !withTakeBack)
            continue;
        QPushButton* button = flag ? m_btnMark : m_btnTakeBack;
        button->setText(flag ? markText : takeBackText);
        button->show();
        ReviewMarker::Mark mark;
        mark.what = flag ? markText : takeBackText;
        mark.operation = operation;
        mark.calls = [arguments, flag](const QVariantList& rows) {
            return QList<QVariantList>{arguments(rows, flag)};
        };
        mark.accepted = [this, afterAccepted](const QVariantList&) {
            reloadPageOne();
            if (afterAccepted)
                afterAccepted();
        };
        m_marks->addMark(button, mark);
    }
}

void SiteListFrame::reloadPageOne() {
    if (m_window)
        m_window->apply();
    m_paging->reload();
    m_marks->refreshBar();
}

void SiteListFrame::creationComplete() {
    reloadPageOne();
}

void SiteListFrame::openDetail(const QVariant& row) {
    if (!m_setup.detailScreen.isEmpty() && Record::isRecord(row))
        openScreen(m_setup.detailScreen, row);
}
