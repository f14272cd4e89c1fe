/*
 * Lists the review sites and keeps the rows last shown, so that a screen made anew has content at
 * once. creationComplete restores those rows and then starts the load; the joined rows pass
 * through ordered, are kept again and replace the list's content.
 */
#include "view/halverns/review/ReviewSourceList.h"

#include "helper/viewerbase/KeptContent.h"
#include "helper/viewerbase/RetryButton.h"
#include "toolkit/ArrayCollection.h"
#include "view/components/LoadingView.h"
#include "view/halverns/review/ReviewSourceLoad.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString Default = QStringLiteral("default");
const QString Loading = QStringLiteral("loading");
const QString NoData = QStringLiteral("no_data");
const QString KeptRows = QStringLiteral("reviewSites");
} // namespace

ReviewSourceList::ReviewSourceList(int loads, int fields,
                                   toolkit::ListView::RendererFactory renderer, QWidget* parent)
    : ViewBase(parent)
    , m_load(new ReviewSourceLoad(this, loads, fields, tr("Loading the review sites")))
    , m_dataSource(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(tr("This hospital has no review sites."), this))
    , m_loading(new LoadingView(this)) {
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(std::move(renderer));
    m_list->setDataProvider(m_dataSource);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_load->retryButton());
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_loading);
    // The list belongs to Loading as well, so rows already shown stay visible above the strip.
    states()->includeIn(m_list, {Default, Loading});
    states()->includeIn(m_loading, {Loading});
    states()->includeIn(m_noData, {NoData});
    setCurrentState(Default);
    connect(m_load, &ReviewSourceLoad::started, this, [this] {
        // Read at each start and not at construction, so a subclass can still call setShowsLoading
        // in its own constructor.
        if (m_showsLoading)
            setCurrentState(Loading);
    });
    connect(m_load, &ReviewSourceLoad::joined, this, &ReviewSourceList::showRows);
}

void ReviewSourceList::creationComplete() {
    // Made anew: the sites it showed stay while they load again, and when that fails.
    const QVariantList shown = KeptContent::of(this, KeptRows).toList();
    if (!shown.isEmpty())
        m_dataSource->setSource(shown);
    m_load->execute();
}

void ReviewSourceList::showRows(const QVariantList& rows) {
    const QVariantList shown = ordered(rows);
    // The rows are kept after ordering, so creationComplete can put them back without ordering
    // them again.
    KeptContent::keep(this, KeptRows, shown);
    m_dataSource->setSource(shown);
    // Setting either state also ends Loading.
    setCurrentState(rows.isEmpty() ? NoData : Default);
}
