/*
 * Lists the tracked links page by page and opens the one that is tapped. The paging controller
 * asks the link tracker service for a page, the row shaper adds the short "path" that the row
 * component displays, and a tap hands the full address to LinkOpener. Loading starts in
 * creationComplete and is abandoned in deactivate.
 */
#include "view/halverns/report/linktracker/LinkTrackerView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/LinkTrackerServices.h"
#include "helper/component/LinkOpener.h"
#include "helper/viewerbase/PagedListController.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/linktracker/LinkTrackerRendererClass.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

LinkTrackerView::LinkTrackerView(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("No tracked links."), this))
    , m_paging(new PagedListController(this, m_list)) {
    setTitle(tr("Link Tracker"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<LinkTrackerRendererClass>();
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);

    m_paging->setPageSize(15);
    // The arguments are positional: hospital key, the two texts of the date range, then the
    // paging. The key is read for each page, not once at construction.
    m_paging->setOperation(bindOperation(ServiceLocator::getInstance()->linkTrackerService,
                                         &LinkTrackerServices::GetTrackerList),
                           [](int page, int size) {
                               PaginationVo paging;
                               paging.PageIndex = page;
                               paging.PageSize = size;
                               // The screen offers no date range: two empty texts, not nulls.
                               return QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                                   QStringLiteral(""), QStringLiteral(""),
                                                   QVariant::fromValue(paging)};
                           });
    m_paging->setRowShaper([](const QVariantList& rows) {
        for (const QVariant& value : rows) {
            if (!Record::isRecord(value))
                continue;
            Record row = Record::from(value);
            // The record is a handle on the one in the list, so returning the same rows delivers
            // the added field. Without it the second line of a row would be empty.
            row.set(QStringLiteral("path"),
                    pathOf(row.value(QStringLiteral("UrlLink")).toString()));
        }
        return rows;
    });
    // There is no loading view to switch to here; the busy strip turned on next shows the progress
    // instead.
    m_paging->useStates(nullptr, m_noData);
    m_paging->useBusyStrip(true);
    m_paging->setFailureText(tr("Loading the tracked links"));
    connect(m_list, &toolkit::ListView::itemClicked, this, [](int index, const QVariant& row) {
        // A negative index or a value that is not a record is ignored. What is opened is UrlLink,
        // not the shortened path shown in the row.
        if (index >= 0 && Record::isRecord(row))
            LinkOpener::open(Record::from(row).value(QStringLiteral("UrlLink")).toString());
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
}

void LinkTrackerView::creationComplete() {
    m_paging->reload();
}

void LinkTrackerView::deactivate() {
    ViewBase::deactivate();
    // A page still out is dropped, and the busy strip goes with the screen.
    m_paging->abandon();
}

QString LinkTrackerView::pathOf(const QString& urlLink) {
    // Strict parsing makes a malformed address invalid instead of repairing it. Surrounding blanks
    // are trimmed for the parsing alone; an address that is handed back whole keeps them.
    const QUrl url(urlLink.trimmed(), QUrl::StrictMode);
    // A "mailto:" or "tel:" address has a scheme but no host, so it is returned unchanged.
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return urlLink;
    // A port, path or query is dropped, and so is a user name.
    return url.scheme() + QStringLiteral("://") + url.host();
}
