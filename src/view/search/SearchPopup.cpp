/*
 * Lets the user pick a patient in one or two steps. search fills m_list through searchArrived;
 * clicking a patient there ends the popup, while clicking a client makes choose load that client's
 * patients, which petsArrived puts into m_listClientPet for a second click. Both calls go through
 * runOnce and draw their number from m_serial, so only the latest request may change the screen.
 * pickerFilter decides what either list shows. A choice and Cancel both end in finish, which calls
 * the callback at most once.
 */
#include "view/search/SearchPopup.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "events/PopUpDataEvent.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/MultiSelectComponent.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "view/search/DoCommonSearchFilter.h"
#include "view/search/SearchResultFilter.h"
#include "view/search/SearchResultHost.h"
#include "vo/PaginationParam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Becomes null by itself when the picker it points to is destroyed.
QPointer<SearchPopup> SearchPopup::popup;

namespace {
// Runs one call and hands its answer (or its failure) to `done`; the invoker goes after.
void runOnce(QObject* owner, strandkit::DelegateInvoker::Operation operation,
             const QVariantList& arguments, std::function<QVariant(const QVariant&)> converter,
             std::function<void(const QVariant&, bool failed)> done) {
    auto* call = new strandkit::DelegateInvoker(std::move(operation), owner);
    // The converter is optional: the search passes one to flatten its groups, the patient list
    // passes none.
    if (converter)
        call->setResultConverter(std::move(converter));
    call->subscribe(&strandkit::Task::completed, owner, "done", [done, call](strandkit::Task*) {
        const QVariant result = call->resultObject();
        // The invoker is the sender of the signal being handled, so it is deleted later, from the
        // event loop, and not inside its own handler.
        call->deleteLater();
        done(result, !ServerAnswer::succeeded(result));
    });
    // A fault arrives as an invalid result marked failed, so the receiver needs just one path for
    // failures.
    call->subscribe(&strandkit::Task::faulted, owner, "fault",
                    [done, call](strandkit::Task*, const Fault&) {
                        call->deleteLater();
                        done(QVariant(), true);
                    });
    // A cancel counts as a failure too; if `done` were not called, the popup would stay in
    // "loading".
    call->subscribe(&strandkit::Task::canceled, owner, "cancel", [done, call](strandkit::Task*) {
        call->deleteLater();
        done(QVariant(), true);
    });
    call->setArguments(arguments);
    call->execute();
}
} // namespace

SearchPopup* SearchPopup::show(Callback callback) {
    auto* picker = new SearchPopup(std::move(callback));
    popup = picker;
    picker->open(true);
    return picker;
}

// SearchForm offers this same list, so a change shows in both places. Both select index 0 at the
// start, which makes the first entry the default.
QVariantList SearchPopup::searchOptions() {
    return {SearchResultFilter::entry(QStringLiteral("All"), QStringLiteral("option1"),
                                      QStringLiteral("all")),
            SearchResultFilter::entry(QStringLiteral("Clients"), QStringLiteral("option2"),
                                      QStringLiteral("client")),
            SearchResultFilter::entry(QStringLiteral("Patients"), QStringLiteral("option3"),
                                      QStringLiteral("pet"))};
}

SearchPopup::SearchPopup(Callback callback)
    : m_callback(std::move(callback))
    , m_options(new toolkit::ArrayCollection(searchOptions(), this))
    , m_txSearch(new QLineEdit(this))
    , m_cbOption(new MultiSelectComponent(this))
    , m_btnSearch(new QPushButton(tr("Search"), this))
    , m_btnBack(new QPushButton(toolkit::ActionBar::backText(), this))
    , m_lblClient(new QLabel(this))
    , m_busy(new QLabel(tr("Searching…"), this))
    , m_searchRow(new QWidget(this))
    , m_clientRow(new QWidget(this))
    , m_lists(new QStackedWidget(this))
    , m_list(new toolkit::ListView(this))
    , m_listClientPet(new toolkit::ListView(this))
    , m_btnDeceased(new QPushButton(tr("Show deceased"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this)) {
    setObjectName(QStringLiteral("searchPopup"));
    setDimColor(QColor(0, 0, 0, 128));
    m_txSearch->setObjectName(QStringLiteral("txSearch"));
    m_txSearch->setPlaceholderText(tr("Client or patient name"));
    m_cbOption->setObjectName(QStringLiteral("cbOption"));
    m_cbOption->setLabelField(QStringLiteral("label"));
    m_cbOption->setDataProvider(m_options);
    m_cbOption->setSelectedIndex(0);
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_lblClient->setObjectName(QStringLiteral("lblClient"));
    m_lblClient->setTextFormat(Qt::PlainText);
    m_busy->setObjectName(QStringLiteral("busyRow"));
    m_busy->setAlignment(Qt::AlignCenter);
    m_list->setObjectName(QStringLiteral("list"));
    m_listClientPet->setObjectName(QStringLiteral("listClientPet"));
    for (toolkit::ListView* list : {m_list, m_listClientPet})
        list->setItemRenderer<SearchResultHost>();
    // Before the first search the list says what to do; after one, that nothing was found.
    m_listNotice = toolkit::EmptyNotice::attach(
        m_list, tr("Search for a client or patient by name, then choose the patient."));
    m_listNotice->setObjectName(QStringLiteral("noticeSearch"));
    m_btnDeceased->setObjectName(QStringLiteral("btnDeceased"));
    m_btnDeceased->setCheckable(true);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));

    connect(m_btnSearch, &QPushButton::clicked, this, &SearchPopup::search);
    connect(m_txSearch, &QLineEdit::returnPressed, this, &SearchPopup::search);
    connect(m_btnBack, &QPushButton::clicked, this, &SearchPopup::back);
    connect(m_btnDeceased, &QPushButton::clicked, this, &SearchPopup::toggleDeceased);
    // Cancel reports NO with an empty row, so the callback hears of this ending as well.
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { finish(Alert::NO, QVariant()); });
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int index, const QVariant& row) {
        // A click counts only while the list has a row selected, because choose treats the row as
        // the user's pick.
        if (index >= 0 && m_list->selectedIndex() >= 0)
            choose(row);
    });
    connect(m_listClientPet, &toolkit::ListView::itemClicked, this,
            [this](int index, const QVariant& row) {
                // This list is filled with one client's patients, so a click is the final answer
                // and needs no look at the kind.
                if (index >= 0)
                    finish(Alert::YES, row);
            });

    auto* searchRow = new QHBoxLayout(m_searchRow);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(m_txSearch, 2);
    searchRow->addWidget(m_cbOption, 2);
    searchRow->addWidget(m_btnSearch, 1);
    auto* clientRow = new QHBoxLayout(m_clientRow);
    clientRow->setContentsMargins(0, 0, 0, 0);
    clientRow->addWidget(m_btnBack);
    clientRow->addWidget(m_lblClient, 1);
    m_lists->addWidget(m_list);
    m_lists->addWidget(m_listClientPet);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnDeceased);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(m_searchRow);
    column->addWidget(m_clientRow);
    column->addWidget(m_busy);
    column->addWidget(m_lists, 1);
    column->addLayout(buttons);
    // Comes last because it shows and hides the two rows and picks a list from the stack, all of
    // which must exist by then.
    setState(QStringLiteral("default"));
}

void SearchPopup::place(const QRect& area) {
    // The side margin is a thirtieth of the width but at least 8, and three times that above and
    // below. A width of 600 gives 20 and 60; a width of 200 would give 6, so 8 and 24 are used.
    const int margin = qMax(8, area.width() / 30);
    setGeometry(area.adjusted(margin, margin * 3, -margin, -margin * 3));
}

// Clients always pass, since they lead on to their patients; lab results never do, as they cannot
// be picked here. For patients the deceased switch decides: IsDeceased false passes, while true
// passes only with the switch on.
bool SearchPopup::pickerFilter(const QVariant& row) const {
    switch (DoCommonSearchFilter::kindOf(row)) {
    case DoCommonSearchFilter::Kind::Client:
        return true;
    case DoCommonSearchFilter::Kind::Lab:
        return false;
    case DoCommonSearchFilter::Kind::Patient:
        break;
    }
    // A patient without the flag counts as deceased while they are hidden.
    const QVariant deceased = Record::from(row).value(QStringLiteral("IsDeceased"));
    return m_isDeceasedVisible || (!deceased.isNull() && !deceased.toBool());
}

void SearchPopup::search() {
    if (m_txSearch->text().isEmpty()) {
        Alert::show(tr("Search keyword can't be empty"));
        return;
    }
    if (m_cbOption->selectedIndex() < 0) {
        Alert::show(tr("Please select a search option."));
        return;
    }
    ModelLocator* model = ModelLocator::getInstance();
    // The search button stays enabled during a call, so several may be out at once. If search 4 is
    // still running when 5 is sent, m_serial is 5 and the answer carrying 4 is ignored.
    const int serial = ++m_serial;
    setState(QStringLiteral("loading"));
    runOnce(this,
            bindOperation(ServiceLocator::getInstance()->veDuzovSearchService,
                          &SearchServices::DoOptionalSearch),
            {model->HOSPITAL_KEY(), model->USER_DATA()->Username(), QString(""), m_txSearch->text(),
             Record::from(m_cbOption->selectedItem()).value(QStringLiteral("data"))},
            &DoCommonSearchFilter::convert, [this, serial](const QVariant& result, bool failed) {
                searchArrived(serial, result, failed);
            });
}

void SearchPopup::searchArrived(int serial, const QVariant& result, bool failed) {
    if (serial != m_serial)
        return; // a newer search or client choice is out
    setState(QStringLiteral("default"));
    if (failed) {
        Alert::show(ServerAnswer::failureText(tr("The search"), result), QStringLiteral("Error"));
        return;
    }
    delete m_dataSource;
    m_dataSource = new toolkit::ArrayCollection(DoCommonSearchFilter::rows(result), this);
    // The function reads m_isDeceasedVisible on each run, so toggleDeceased only has to flip the
    // flag and refresh.
    m_dataSource->setFilterFunction([this](const QVariant& row) { return pickerFilter(row); });
    m_dataSource->refresh();
    m_list->setDataProvider(m_dataSource);
    m_listNotice->setText(tr("No client or patient was found."));
}

// Only a client needs a second step; another row is already the answer and goes straight to
// finish.
void SearchPopup::choose(const QVariant& row) {
    if (DoCommonSearchFilter::kindOf(row) != DoCommonSearchFilter::Kind::Client) {
        finish(Alert::YES, row);
        return;
    }
    // Kept for petsArrived, which shows the client's name above the patients.
    m_selectedClient = row;
    ModelLocator* model = ModelLocator::getInstance();
    PaginationParam page;
    // Asks for a single page of up to 1000 patients; the popup does not request another.
    page.PageIndex = 1;
    page.PageSize = 1000;
    // Shares the counter with search, so choosing a client also outdates a search still out, whose
    // answer would otherwise replace the list underneath.
    const int serial = ++m_serial;
    setState(QStringLiteral("loading"));
    runOnce(this,
            bindOperation(ServiceLocator::getInstance()->petInfoServices,
                          &PetService::GetPetsByOwnerId),
            {model->HOSPITAL_KEY(), model->USER_DATA()->Username(),
             Record::from(row).value(QStringLiteral("ClientId")), QVariant::fromValue(page)},
            {}, [this, serial](const QVariant& result, bool failed) {
                petsArrived(serial, result, failed);
            });
}

void SearchPopup::petsArrived(int serial, const QVariant& result, bool failed) {
    // Back or a new search raised the counter meanwhile, so this answer must not switch the lists.
    if (serial != m_serial)
        return;
    if (failed) {
        setState(QStringLiteral("default"));
        // The search list stays in view after a failure, and clearing the selection leaves no
        // client looking chosen.
        m_list->setSelectedIndex(-1);
        Alert::show(ServerAnswer::failureText(tr("Loading the client's patients"), result),
                    QStringLiteral("Error"));
        return;
    }
    // This call has no converter, so its rows are read directly from Result.
    QVariantList rows = Record::from(result).value(QStringLiteral("Result")).toList();
    // `resultFrom` is the mark by which kindOf tells rows apart. Search rows get it during
    // conversion, a step this call does not have.
    for (const QVariant& row : rows)
        Record(Record::from(row))
            .set(QStringLiteral("resultFrom"), DoCommonSearchFilter::PET_HANDLER);
    delete m_dataSourceClientPet;
    m_dataSourceClientPet = new toolkit::ArrayCollection(rows, this);
    m_dataSourceClientPet->setFilterFunction(
        [this](const QVariant& row) { return pickerFilter(row); });
    m_dataSourceClientPet->refresh();
    m_listClientPet->setDataProvider(m_dataSourceClientPet);
    m_lblClient->setText(Record::from(m_selectedClient).value(QStringLiteral("Name")).toString());
    // Switches the view only after the list and the name are filled, so the previous client's
    // patients are not shown under the new one.
    setState(QStringLiteral("clientpetdetail"));
}

void SearchPopup::toggleDeceased() {
    m_isDeceasedVisible = !m_isDeceasedVisible;
    m_btnDeceased->setChecked(m_isDeceasedVisible);
    // Before the first search there is no collection to refresh; the flag is kept, and the filter
    // reads it once rows arrive.
    if (m_dataSource)
        m_dataSource->refresh();
}

void SearchPopup::back() {
    ++m_serial; // a patient list still out no longer counts
    setState(QStringLiteral("default"));
    m_list->setSelectedIndex(-1);
}

// Only the first ending counts, so a second click or a late Cancel does nothing. The row is handed
// over just with YES; with another detail the event carries an empty value.
void SearchPopup::finish(quint32 detail, const QVariant& row) {
    if (m_called)
        return;
    // Set before the callback runs, so that a callback which leads back here cannot be called
    // twice.
    m_called = true;
    PopUpDataEvent event(ITEM_SELECTED);
    event.detail = detail;
    event.data = detail == Alert::YES ? row : QVariant();
    if (m_callback)
        m_callback(event);
    close();
}

// Only "clientpetdetail" shows the client row and the patient list. "loading" keeps the search row
// and the search list in view, also while a client's patients are being fetched.
void SearchPopup::setState(const QString& state) {
    m_state = state;
    const bool pets = state == QLatin1String("clientpetdetail");
    m_searchRow->setVisible(!pets);
    m_clientRow->setVisible(pets);
    m_busy->setVisible(state == QLatin1String("loading"));
    m_lists->setCurrentWidget(pets ? m_listClientPet : m_list);
}
