#include "view/dashboard/labwork/RecentlyUpdatedLabwork.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/components/LoadingView.h"
#include "view/dashboard/labwork/LabResultOpener.h"
#include "view/dashboard/labwork/RecentlyUpdatedLabworkRenderer.h"
#include "vo/PaginationParam.h"
#include "vo/treatment/RecentLabStatusParamDto.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Tests = QStringLiteral("RecentLabTest");
} // namespace

RecentlyUpdatedLabwork::RecentlyUpdatedLabwork(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_window(new DateWindowBar(this))
    , m_btShow(new QPushButton(tr("Show Reviewed"), this))
    , m_noData(new QLabel(tr("No recently updated labwork."), this))
    , m_loading(new LoadingView(this))
    , m_btContainer(new QWidget(this))
    , m_btnMark(new QPushButton(tr("Mark Reviewed"), m_btContainer))
    , m_btnUnmark(new QPushButton(tr("Unmark Reviewed"), m_btContainer))
    , m_results(new LabResultOpener(this)) {
    setTitle(QStringLiteral("Labwork"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<RecentlyUpdatedLabworkRenderer>();
    m_btShow->setObjectName(QStringLiteral("btShow"));
    m_btShow->setCheckable(true);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_btContainer->setObjectName(QStringLiteral("btContainer"));
    m_btnMark->setObjectName(QStringLiteral("btnMark"));
    m_btnUnmark->setObjectName(QStringLiteral("btnUnmark"));
    m_window->setDefaultSpan(-2, 0);

    m_paging = new PagedListController(this, m_list);
    // Every page of a query asks for the window of its first page.
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                         &VevadizService::GetRecentTestByDate),
                           [this](int page, int size) {
                               PaginationParam paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               const DateWindow window = m_window->window();
                               return QVariantList{model()->HOSPITAL_KEY(),
                                                   window.startText(),
                                                   window.endText(),
                                                   m_showAll,
                                                   m_showAll,
                                                   QVariant::fromValue(paging)};
                           });
    m_paging->setPageReader([](const QVariant& result) {
        PagedListController::Page page = PagedListController::readPage(result);
        const Record answer = Record::from(Record::from(result).value(QStringLiteral("Result")));
        page.rows = answer.value(QStringLiteral("RecentData")).toList();
        return page;
    });
    m_paging->setRowShaper(&RecentlyUpdatedLabwork::shapeGroups);
    m_paging->useStates(m_loading, m_noData);
    m_paging->setFailureText(tr("Loading the labwork"));
    m_paging->followHospital();
    connect(m_window, &DateWindowBar::windowChosen, m_paging, &PagedListController::reload);
    connect(m_btShow, &QPushButton::clicked, this, [this] {
        m_showAll = !m_showAll;
        m_btShow->setChecked(m_showAll);
        m_btShow->setText(m_showAll ? tr("Hide Reviewed") : tr("Show Reviewed"));
        m_paging->reload();
    });

    m_marks = new ReviewMarker(this, m_paging->rows(), m_btContainer, QStringLiteral("selected"));
    m_marks->watch(m_list);
    m_marks->setGuard(m_paging->hospitalGuard());
    const auto update = bindOperation(ServiceLocator::getInstance()->vevadiZervices,
                                      &VevadizService::UpdateMultipleRecentLabStatus);
    ReviewMarker::Mark reviewed;
    reviewed.what = tr("Marking the labwork reviewed");
    reviewed.operation = update;
    reviewed.nothingTicked = QStringLiteral("Please check your item to mark as reviewed");
    reviewed.calls = [](const QVariantList& groups) {
        return QList<QVariantList>{{QVariant(statusItems(groups, QStringLiteral("Reviewed")))}};
    };
    reviewed.accepted = ReviewMarker::reloadPageOne(m_paging);
    m_marks->addMark(m_btnMark, reviewed);
    ReviewMarker::Mark pending = reviewed;
    pending.what = tr("Marking the labwork pending");
    pending.nothingTicked = QStringLiteral("Please check your item to unmark as reviewed");
    pending.calls = [](const QVariantList& groups) {
        return QList<QVariantList>{{QVariant(statusItems(groups, QStringLiteral("Pending")))}};
    };
    m_marks->addMark(m_btnUnmark, pending);

    RecordLinks::attach(this, m_list);
    toolkit::Events::listen(m_list, QStringLiteral("onDetailView"), [this](toolkit::Event& event) {
        event.stopPropagation();
        openGroup(event.data);
    });
    toolkit::Events::listen(
        m_list, QStringLiteral("gotoDetailLabwork"), [this](toolkit::Event& event) {
            event.stopPropagation();
            const Record payload = Record::from(event.data);
            const Record group = Record::from(payload.value(QStringLiteral("group")));
            m_results->open(payload.value(QStringLiteral("selectedItem")),
                            group.value(Tests).toList());
        });
    toolkit::Events::listen(m_list, QStringLiteral("gotoAssociatedLabwork"),
                            [this](toolkit::Event& event) {
                                event.stopPropagation();
                                openScreen(QStringLiteral("SearchAssociatedLabworkDetail"),
                                           Record::from(event.data).value("detail"));
                            });

    auto* filter = new QHBoxLayout;
    filter->addWidget(m_window, 1);
    filter->addWidget(m_btShow);
    auto* strip = new QHBoxLayout(m_btContainer);
    strip->addWidget(m_btnMark);
    strip->addWidget(m_btnUnmark);
    auto* column = new QVBoxLayout(this);
    column->addLayout(filter);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    column->addWidget(m_btContainer);
}

QVariantList RecentlyUpdatedLabwork::shapeGroups(const QVariantList& groups) {
    QVariantList kept;
    for (const QVariant& entry : groups) {
        Record group = Record::from(entry);
        const QVariantList tests = group.value(Tests).toList();
        for (const QVariant& value : tests) {
            Record test = Record::from(value);
            const QString client = test.value(QStringLiteral("ClientName")).toString();
            test.set(QStringLiteral("PetOwner"),
                     client.isEmpty() ? group.value(QStringLiteral("PetOwner")) : QVariant(client));
            test.set(QStringLiteral("selected"), false);
        }
        if (tests.isEmpty())
            continue;
        group.set(QStringLiteral("detail"), tests.first());
        kept << entry;
    }
    return kept;
}

QVariantList RecentlyUpdatedLabwork::statusItems(const QVariantList& groups,
                                                 const QString& status) {
    const QString user = ModelLocator::getInstance()->USER_DATA()->Username();
    QVariantList items;
    for (const QVariant& group : groups) {
        for (const QVariant& test : Record::from(group).value(Tests).toList()) {
            const Record record = Record::from(test);
            RecentLabStatusParamDto item;
            item.HospitalId = record.value(QStringLiteral("HospitalId")).toInt();
            item.PetId = record.value(QStringLiteral("PetId")).toInt();
            item.TestId = record.value(QStringLiteral("Id")).toInt();
            item.Username = user;
            item.Status = status;
            items << QVariant::fromValue(item);
        }
    }
    return items;
}

void RecentlyUpdatedLabwork::openGroup(const QVariant& group) {
    if (Record::from(group).value(Tests).toList().size() > 1)
        openScreen(QStringLiteral("RecentlyUpdatedLabworkDetail"), group);
}

void RecentlyUpdatedLabwork::activate() {
    ViewBase::activate();
    // Nothing reloads on return; the window is fixed when the screen is first shown.
    if (m_started)
        return;
    m_started = true;
    m_window->apply();
    m_paging->reload();
}
