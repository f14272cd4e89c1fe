/*
 * Runs the result list of a search: takes over the rows handed in by dataFor, filters them by the
 * picked entry and opens a lab test's detail. The first activate unpacks the data and sets up rows
 * and choices; later ones reuse them, with m_filter carrying the last pick. picked and selectEntry
 * are the two directions between the field and that key.
 */
#include "view/search/SearchResultView.h"

#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/search/SearchResultFilter.h"
#include "view/search/SearchResultHost.h"

#include <QVBoxLayout>

namespace {
// Must equal SearchResultByLabItemRenderer::GOTO_DETAIL, or taps on lab rows go unheard.
const QString GOTO_DETAIL = QStringLiteral("gotoDetailLabwork");
} // namespace

SearchResultView::SearchResultView(QWidget* parent)
    : ViewBase(parent)
    , m_entries(new toolkit::ArrayCollection(this))
    , m_cbOption(new MultiSelectComponent(this))
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("Search Result"));
    // Kept with its list and filter under the records and results it opens.
    setKeptAlive(true);
    m_cbOption->setObjectName(QStringLiteral("cbOption"));
    m_cbOption->setLabelField(QStringLiteral("label"));
    m_cbOption->setDataProvider(m_entries);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<SearchResultHost>();
    m_list->setAllowSelection(false);
    toolkit::EmptyNotice::attach(m_list, tr("No results"));
    connect(m_cbOption, &MultiSelectComponent::change, this, &SearchResultView::picked);
    RecordLinks::attach(this, m_list);
    toolkit::Events::listen(m_list, GOTO_DETAIL, [this](toolkit::Event& event) {
        event.stopPropagation();
        Record test = Record::from(event.data);
        // An empty allData makes LabworkDetail::testsLike return nothing, so the detail opens
        // without its chooser of sibling tests.
        test.set(QStringLiteral("allData"), QVariantList{});
        if (navigator())
            navigator()->pushView(QStringLiteral("LabworkDetail"), QVariant::fromValue(test));
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* filterRow = new QVBoxLayout;
    filterRow->setContentsMargins(10, 8, 10, 8);
    filterRow->addWidget(m_cbOption);
    column->addLayout(filterRow);
    column->addWidget(m_list, 1);
}

QVariant SearchResultView::dataFor(toolkit::ArrayCollection* result, const QString& filter,
                                   const QString& type) {
    // The collection travels as a plain QObject pointer, the type activate reads back. It does not
    // keep the collection alive, so that must exist until the first activate.
    return QVariantMap{{QStringLiteral("result"), QVariant::fromValue<QObject*>(result)},
                       {QStringLiteral("filter"), filter},
                       {QStringLiteral("type"), type}};
}

void SearchResultView::activate() {
    const QVariantMap opened = data().toMap();
    // Guards against reading the opening data twice; a second pass would put the form's filter
    // back in m_filter while the rows still carry the user's pick.
    if (!m_started) {
        m_started = true;
        m_filter = opened.value(QStringLiteral("filter")).toString();
        const QVariant result = opened.value(QStringLiteral("result"));
        m_result = qobject_cast<toolkit::ArrayCollection*>(result.value<QObject*>());
        // A list, or a missing result, gives a null cast. A collection handed over is taken as
        // already filtered and is not filtered again here.
        if (!m_result) {
            // Plain rows get a collection of their own, filtered as the form would.
            m_result = new toolkit::ArrayCollection(result.toList(), this);
            SearchResultFilter::applyTo(m_result, m_filter);
        }
        // The rows live as long as the screen that shows them.
        m_result->setParent(this);
        // The choices must be in place before selectEntry below, which searches them for the key.
        m_entries->setSource(
            SearchResultFilter::entries(opened.value(QStringLiteral("type")).toString()));
    }
    m_list->setDataProvider(m_result);
    // The field names the filter the rows carry: the form's at first, later the last pick.
    selectEntry(m_filter);
}

// The first entry with the key wins; with no match the field keeps its selection.
void SearchResultView::selectEntry(const QString& key) {
    for (int i = 0; i < m_entries->length(); ++i)
        if (Record::from(m_entries->getItemAt(i)).value(QStringLiteral("data")).toString() == key) {
            m_cbOption->setSelectedIndex(i);
            return;
        }
}

void SearchResultView::picked(const QVariant& entry) {
    // Stored so that the next activate selects this entry again.
    m_filter = Record::from(entry).value(QStringLiteral("data")).toString();
    SearchResultFilter::applyTo(m_result, m_filter);
}
