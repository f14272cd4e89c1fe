/*
 * Collects a hospital, an option, a keyword and a filter, runs the search and passes the rows on
 * to the result screen. The constructor fills the hospitals from ModelLocator and the options from
 * SearchPopup; a change of option rebuilds the filter list. search sends the call and enters
 * "loading", and its ending comes back through searchEnded, searchFailed or the cancel handler.
 * The filter is not sent to the server: searchEnded applies it to the rows that arrive.
 * m_searchedUnder holds the hospital in use at sending time, by which an answer from before a
 * switch is recognised.
 */
#include "view/search/SearchForm.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/FieldCaption.h"
#include "helper/component/MultiSelectComponent.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "model/VetPortabilityHospital.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/search/DoCommonSearchFilter.h"
#include "view/search/SearchPopup.h"
#include "view/search/SearchResultFilter.h"
#include "view/search/SearchResultView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString fieldOf(const QVariant& row, const char* field) {
    return Record::from(row).value(QString::fromLatin1(field)).toString();
}
} // namespace

SearchForm::SearchForm(QWidget* parent)
    : QWidget(parent)
    , m_hospitals(new toolkit::ArrayCollection(this))
    , m_options(new toolkit::ArrayCollection(SearchPopup::searchOptions(), this))
    , m_filters(new toolkit::ArrayCollection(this))
    , m_cbHospital(new MultiSelectComponent(this))
    , m_cbOption(new MultiSelectComponent(this))
    , m_txClue(new QLineEdit(this))
    , m_cbFilter(new MultiSelectComponent(this))
    , m_btnSearch(new QPushButton(tr("Search"), this))
    , m_busy(new QLabel(tr("Searching…"), this)) {
    setObjectName(QStringLiteral("searchForm"));
    m_diOptionalPatienSearch = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->veDuzovSearchService,
                      &SearchServices::DoOptionalSearch),
        this);
    // The converter flattens the answer's groups, so searchEnded can take its rows with
    // DoCommonSearchFilter::rows.
    m_diOptionalPatienSearch->setResultConverter(&DoCommonSearchFilter::convert);
    m_diOptionalPatienSearch->subscribe(&strandkit::Task::completed, this, "search",
                                        [this](strandkit::Task* task) { searchEnded(task); });
    m_diOptionalPatienSearch->subscribe(
        &strandkit::Task::faulted, this, "search",
        [this](strandkit::Task*, const Fault& fault) { searchFailed(fault); });
    // A canceled call shows no message, but the form must still leave "loading" or the button
    // would stay disabled.
    m_diOptionalPatienSearch->subscribe(&strandkit::Task::canceled, this, "search",
                                        [this](strandkit::Task*) { setState("default"); });

    m_cbHospital->setObjectName(QStringLiteral("cbHospital"));
    m_cbHospital->setLabelField(QStringLiteral("HospitalName"));
    m_cbHospital->setPrompt(tr("Hospital"));
    m_cbOption->setObjectName(QStringLiteral("cbOption"));
    m_cbOption->setLabelField(QStringLiteral("label"));
    m_cbOption->setPrompt(tr("Search option"));
    m_cbFilter->setObjectName(QStringLiteral("cbFilter"));
    m_cbFilter->setLabelField(QStringLiteral("label"));
    m_cbFilter->setPrompt(tr("Filter"));
    m_txClue->setObjectName(QStringLiteral("txClue"));
    m_txClue->setPlaceholderText(tr("Name, phone or lab test"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_busy->setObjectName(QStringLiteral("busyRow"));
    m_busy->setAlignment(Qt::AlignCenter);
    m_busy->hide();

    ModelLocator* model = ModelLocator::getInstance();
    QVariantList hospitals;
    for (VetPortabilityHospital* hospital : model->ALL_HOSPITAL()) {
        if (!hospital)
            continue;
        // Each hospital is reduced to the two fields used here: the name is the label, and the id
        // is both matched against the hospital in use and sent with the search.
        hospitals << QVariant::fromValue(
            Record::fromMap({{QStringLiteral("HospitalId"), hospital->HospitalId()},
                             {QStringLiteral("HospitalName"), hospital->HospitalName()}}));
    }
    m_hospitals->setSource(hospitals);
    m_cbHospital->setDataProvider(m_hospitals);
    // Needs m_hospitals filled, since it looks the hospital up by its position in that collection.
    selectHospitalInUse();
    m_cbOption->setDataProvider(m_options);
    m_cbOption->setSelectedIndex(0);
    m_cbFilter->setDataProvider(m_filters);
    // The first list is built from the filter type remembered in the model; later ones follow the
    // type of the option the user picks. The option has to be selected before this, because
    // buildFilter reads it.
    buildFilter(model->searchFilterType());

    connect(m_cbOption, &MultiSelectComponent::change, this,
            [this](const QVariant& option) { buildFilter(fieldOf(option, "type")); });
    // Remembers the chosen type in the model, where the next form built reads it.
    connect(m_cbFilter, &MultiSelectComponent::change, this, [](const QVariant& choice) {
        ModelLocator::getInstance()->setsearchFilterType(fieldOf(choice, "type"));
    });
    connect(m_btnSearch, &QPushButton::clicked, this, &SearchForm::search);
    connect(m_txClue, &QLineEdit::returnPressed, this, &SearchForm::search);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(4);
    const QList<QPair<QString, QWidget*>> fields{{tr("Hospital"), m_cbHospital},
                                                 {tr("Search by"), m_cbOption},
                                                 {tr("Keyword"), m_txClue},
                                                 {tr("Show"), m_cbFilter}};
    for (const auto& [caption, field] : fields) {
        column->addWidget(FieldCaption::create(caption, field, this));
        column->addWidget(field);
        column->addSpacing(6);
    }
    column->addWidget(m_btnSearch);
    column->addWidget(m_busy);
    column->addStretch(1);
}

void SearchForm::setNavigator(toolkit::ViewNavigator* navigator) {
    m_navigator = navigator;
}

// Stops at the first hospital whose id equals the key: with the ids 3, 7, 9 and the key 7 it
// selects index 1. With no match, or a key that is NaN and so equals nothing, the index stays -1
// and search refuses to run.
void SearchForm::selectHospitalInUse() {
    const double key = ModelLocator::getInstance()->HOSPITAL_KEY();
    int inUse = -1;
    for (int i = 0; i < m_hospitals->length() && inUse < 0; ++i)
        if (Record::from(m_hospitals->getItemAt(i))
                .value(QStringLiteral("HospitalId"))
                .toDouble() == key)
            inUse = i;
    m_cbHospital->setSelectedIndex(inUse);
}

void SearchForm::followHospital() {
    selectHospitalInUse();
    // searchEnded drops an answer from before the switch without touching the state, so "loading"
    // has to end here or the button would stay disabled.
    if (m_state == QLatin1String("loading"))
        setState(QStringLiteral("default"));
}

QVariantList SearchForm::filterChoices(const QString& type) {
    return SearchResultFilter::entries(type);
}

QString SearchForm::optionType() const {
    return fieldOf(m_cbOption->selectedItem(), "type");
}

void SearchForm::buildFilter(const QString& type) {
    m_filters->setSource(filterChoices(type));
    // The selection follows the search option, not the listed type.
    const QString option = m_cbOption->selectedIndex() < 0 ? QString() : optionType();
    const bool narrowed = option == QLatin1String("pet") || option == QLatin1String("client");
    // A search for clients or for patients starts on the second choice if there is one, other
    // searches on the first. With the "client" option, three choices give index 1 and a single
    // choice gives 0.
    m_cbFilter->setSelectedIndex(narrowed && m_filters->length() > 1 ? 1 : 0);
}

void SearchForm::search() {
    // Return in the keyword field also lands here, and disabling the button does not stop that.
    if (m_state == QLatin1String("loading"))
        return;
    if (m_cbOption->selectedIndex() < 0 || m_cbHospital->selectedIndex() < 0) {
        Alert::show(tr("Hospital and option can't be empty"), QStringLiteral("Information"));
        return;
    }
    // The arguments go by position: hospital id, user name, an empty text, keyword and the
    // option's data. The hospital is the one chosen in the form, which may differ from the one in
    // use.
    m_diOptionalPatienSearch->setArguments(QVariantList{
        Record::from(m_cbHospital->selectedItem()).value(QStringLiteral("HospitalId")),
        ModelLocator::getInstance()->USER_DATA()->Username(), QString(), m_txClue->text(),
        Record::from(m_cbOption->selectedItem()).value(QStringLiteral("data"))});
    // The state and the hospital are recorded before execute, so that whichever handler ends the
    // call finds them set.
    setState(QStringLiteral("loading"));
    m_searchedUnder = ModelLocator::getInstance()->HOSPITAL_KEY();
    m_diOptionalPatienSearch->execute();
}

void SearchForm::searchEnded(strandkit::Task* task) {
    // Sent before a hospital switch: the member works at another hospital now.
    const double inUse = ModelLocator::getInstance()->HOSPITAL_KEY();
    // NaN differs even from itself, so the second half keeps an answer when no valid key was set
    // at either time. Sent under 7 with 9 in use now, the answer is dropped; with NaN both times
    // it is kept.
    if (inUse != m_searchedUnder && !(qIsNaN(inUse) && qIsNaN(m_searchedUnder)))
        return;
    setState(QStringLiteral("default"));
    const QVariant converted = task->resultObject();
    // A refusal by the server arrives as a completed call, so it is handled here and not in
    // searchFailed.
    if (!ServerAnswer::succeeded(converted)) {
        Alert::show(ServerAnswer::failureText(tr("The search"), converted),
                    QStringLiteral("Error"));
        return;
    }
    const QString filter = fieldOf(m_cbFilter->selectedItem(), "data");
    // Without a filter value the key is "all"; the same key filters the rows, is remembered as
    // used and goes to the result screen.
    const QString key = filter.isEmpty() ? QStringLiteral("all") : filter;
    auto* result = new toolkit::ArrayCollection(DoCommonSearchFilter::rows(converted), this);
    SearchResultFilter::applyTo(result, key);
    m_usedFilter = key;
    // Without a navigator, or if the push is refused, no screen takes the collection. It is
    // deleted then, as it would otherwise stay a child of this long-lived form after every such
    // search.
    if (!m_navigator ||
        !m_navigator->pushView(QStringLiteral("SearchResultView"),
                               SearchResultView::dataFor(result, key, optionType())))
        delete result;
}

void SearchForm::searchFailed(const Fault& fault) {
    setState(QStringLiteral("default"));
    Alert::show(fault.message(), QStringLiteral("Error"));
}

// Everything that depends on the state is set here, so the busy label and the button cannot
// disagree with m_state.
void SearchForm::setState(const QString& state) {
    m_state = state;
    const bool loading = state == QLatin1String("loading");
    m_busy->setVisible(loading);
    m_btnSearch->setEnabled(!loading);
}
