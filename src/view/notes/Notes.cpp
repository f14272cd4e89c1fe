/*
 * Shows a paged list of notes in one of two modes, filter or keyword search. The mode flag and the
 * filter fields are read when a page is requested, so they must be set before the list is
 * reloaded. A load from the start fetches the staff first and asks for the notes once that call
 * has ended, well or badly. When a pushed screen hands something back, activate makes it the
 * screen's data and actOnData picks the reaction.
 */
#include "view/notes/Notes.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/converter/NotesConverter.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/LoadingView.h"
#include "view/nohospital/NoHospitalMessage.h"
#include "view/notes/NoteItemRenderer.h"
#include "view/notes/NotesFilterObject.h"
#include "vo/PaginationParam.h"
#include "vo/notes/FilterNoteVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Means "no limit" for both the note type and the author. The defaults of both fields in the
// header spell the same text, so the two places must change together.
const QString ALL = QStringLiteral("All");

// Carries a name and a flag but no user id, since it stands for no single author.
QVariant allUsersRow() {
    Record row;
    row.set(QStringLiteral("Name"), ALL);
    row.set(QStringLiteral("isAll"), true);
    return QVariant::fromValue(row);
}
} // namespace

Notes::Notes(QWidget* parent)
    : ViewBase(parent)
    , m_list(new toolkit::ListView(this))
    , m_loading(new LoadingView(this))
    , m_noData(new QLabel(tr("No notes match the filter."), this))
    , m_txtSearch(new QLineEdit(this))
    , m_btnSearch(new QPushButton(tr("Search"), this)) {
    setTitle(tr("Notes"));
    setKeptAlive(true);
    ServiceLocator* services = ServiceLocator::getInstance();

    m_paging = new PagedListController(this, m_list);
    // Each page gets a call of its own, with its arguments built when the page is asked for.
    m_paging->setPageTask([this, services](int page, int pageSize) -> strandkit::Task* {
        auto* call = new strandkit::DelegateInvoker(
            bindOperation(services->orvNoteServices, &OrvNoteService::FilterNote));
        call->setResultConverter(&NotesConverter::transformGlobalNote);
        PaginationParam paging;
        paging.PageIndex = page;
        paging.PageSize = pageSize;
        // The mode decides which request the next page repeats.
        call->setArguments(
            QVariantList{QVariant::fromValue(m_isSearch ? searchRequest() : filterRequest()),
                         QVariant::fromValue(paging)});
        return call;
    });
    m_paging->setFailureText(tr("Loading the notes"));
    m_paging->useStates(m_loading, m_noData, NO_DATA, LOADING);

    m_diGetUsersByHospital = new strandkit::DelegateInvoker(
        bindOperation(services->vaRezOzavOrudizi, &VARezOzavOrudizi::GetUsersByHospital), this);
    m_diGetUsersByHospital->subscribe(&strandkit::Task::completed, this, &Notes::usersArrived);
    m_diGetUsersByHospital->subscribe(
        &strandkit::Task::faulted, this, "fault", [this](strandkit::Task*, const Fault& fault) {
            // The notes load all the same; the filter then offers the "All" author alone.
            CallFailure::report(this, QString(),
                                ServerAnswer::faultText(tr("Loading the hospital's staff"), fault));
            usersArrived(nullptr);
        });

    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<NoteItemRenderer>();
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search notes"));
    m_btnSearch->setObjectName(QStringLiteral("btnSearch"));
    connect(m_btnSearch, &QPushButton::clicked, this, &Notes::searchNotes);
    connect(m_txtSearch, &QLineEdit::returnPressed, this, &Notes::searchNotes);
    connect(m_list, &toolkit::ListView::itemClicked, this, [this](int, const QVariant& item) {
        // A click that leaves no row selected opens nothing.
        if (m_list->selectedIndex() >= 0)
            openRow(item);
    });
    // The rows raise a link when a name is tapped; this attaches the screen to the list those
    // links come from.
    RecordLinks::attach(this, m_list);

    QHBoxLayout* searchRow = toolkit::ScreenMargins::controlRow();
    // Changes only the space above and below; the side margins of the control row are kept.
    searchRow->setContentsMargins(searchRow->contentsMargins().left(), 8,
                                  searchRow->contentsMargins().right(), 8);
    searchRow->addWidget(m_txtSearch, 1);
    searchRow->addWidget(m_btnSearch);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(searchRow);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    m_noData->hide();
    m_loading->hide();

    // The filter leads the view menu.
    QAction* filter =
        addMenuItem(QStringLiteral("filterItem"), tr("Filter"), [this] { openFilter(); });
    // The action is taken out wherever it stands before it is put in front, so the menu lists it
    // once.
    QList<QAction*> items = viewMenuItems();
    items.removeAll(filter);
    items.prepend(filter);
    setViewMenuItems(items);
}

LazyArrayCollection* Notes::noteList() const {
    return m_paging->rows();
}

// 5 March 2024 gives "03/05/2024"; an invalid date gives an empty string.
QString Notes::dateText(const QDateTime& date) {
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// A type or author of "All" leaves its field at the default of FilterNoteVo. With type "Client",
// author "All" and added parameter "42", the request carries noteType "Client" and clientId 42 and
// sets neither userId nor petId. An added parameter that is not a number becomes 0.
FilterNoteVo Notes::filterRequest() const {
    FilterNoteVo request;
    request.currentUserId = ModelLocator::getInstance()->USER_DATA()->MemberId();
    if (m_noteType != ALL)
        request.noteType = m_noteType;
    if (m_noteUser != ALL)
        request.userId = m_userId;
    request.startDate = dateText(m_priorDate);
    request.endDate = dateText(m_currentDate);
    if (m_noteType == QLatin1String("Client"))
        request.clientId = m_addedParam.toDouble();
    else if (m_noteType == QLatin1String("Patient"))
        request.petId = m_addedParam.toDouble();
    request.ignoreAttachment = m_isAttachment;
    return request;
}

// Carries just the keyword and the current user, so the dates, type and author of the filter do
// not narrow a search.
FilterNoteVo Notes::searchRequest() const {
    FilterNoteVo request;
    request.clue = m_txtSearch->text();
    request.currentUserId = ModelLocator::getInstance()->USER_DATA()->MemberId();
    return request;
}

void Notes::activate() {
    const QVariant returned = returnedObject();
    // A returned value becomes the data because actOnData looks only there. An unknown value is
    // replaced by NO_LOAD; otherwise it would fall through to loadFromStart and throw away the
    // list the user came back to.
    if (returned.isValid()) {
        // Only the filter's object and the two load texts mean anything here.
        const bool known = NotesFilterObject::holds(returned) || returned.toString() == LOAD ||
                           returned.toString() == NO_LOAD;
        setData(known ? returned : QVariant(NO_LOAD));
    }
    if (Utility::isShowNonHospitalmessage(title()))
        NoHospitalMessage::showOver(this);
    generateMoreMenu();
    actOnData();
}

// A filter object is applied, NO_LOAD changes nothing and LOAD reloads with the present filter.
// Other data, or none at all, starts from the beginning.
void Notes::actOnData() {
    const QVariant value = data();
    if (NotesFilterObject::holds(value)) {
        applyFilter(value.value<NotesFilterObject>());
        return;
    }
    const QString text = value.toString();
    if (text == NO_LOAD)
        return;
    // From here on the notes load in filter mode. NO_LOAD has already returned, so a search stays
    // active when the user comes back from a note without changes.
    m_isSearch = false;
    if (text == LOAD) {
        m_paging->reload();
        return;
    }
    loadFromStart();
}

// Sets the period to the 30 days up to now: opened on 31 March, it begins on 1 March at the same
// time of day.
void Notes::loadFromStart() {
    m_currentDate = ScreenClock::now();
    m_priorDate = m_currentDate.addDays(-30);
    // Paging is abandoned before the rows are emptied and both page counters go back to 1. No
    // notes are requested here; that is left to usersArrived.
    m_paging->abandon();
    m_paging->rows()->removeAll();
    m_paging->rows()->currentPage = 1;
    m_paging->rows()->maxPage = 1;
    setCurrentState(LOADING);
    m_diGetUsersByHospital->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()});
    m_diGetUsersByHospital->execute();
}

// Ends the staff call on every path: the task is null after a fault, and an answer that reports
// failure leaves the list empty. All paths reach the reload, so a missing staff list does not hold
// back the notes.
void Notes::usersArrived(strandkit::Task* task) {
    QVariantList users;
    if (task) {
        const QVariant answer = task->resultObject();
        if (ServerAnswer::succeeded(answer))
            users = Record::from(answer).value(QStringLiteral("Result")).toList();
        else
            CallFailure::report(
                this, QString(),
                ServerAnswer::failureText(tr("Loading the hospital's staff"), answer));
    }
    // Three staff members give four rows with "All" in front; after a failure "All" is the only
    // one.
    users.prepend(allUsersRow());
    m_userHospital = users;
    // Ends the loading state set for the staff call before the paging starts its own.
    setCurrentState(DEFAULT);
    m_paging->reload();
}

// All fields are copied before the reload, because the page task builds its request from them.
// This also leaves search mode.
void Notes::applyFilter(const NotesFilterObject& filter) {
    m_isSearch = false;
    m_currentDate = filter.endDate;
    m_priorDate = filter.startDate;
    m_noteType = filter.noteType;
    m_noteUser = filter.noteUser;
    m_addedParam = filter.addedParam;
    m_userId = filter.userId;
    m_isAttachment = filter.isAttachment;
    m_paging->reload();
}

// The mode must be set before the reload, which would otherwise repeat the filter request. The
// filter fields stay untouched, so a later LOAD returns to them.
void Notes::searchNotes() {
    m_isSearch = true;
    m_paging->reload();
}

// The dates go along as date values, not as the text that filterRequest sends to the server.
QVariant Notes::filterData() const {
    Record filter;
    filter.set(QStringLiteral("userHospital"), m_userHospital);
    filter.set(QStringLiteral("startDate"), m_priorDate);
    filter.set(QStringLiteral("endDate"), m_currentDate);
    filter.set(QStringLiteral("noteType"), m_noteType);
    filter.set(QStringLiteral("noteUser"), m_noteUser);
    filter.set(QStringLiteral("addedParam"), m_addedParam);
    filter.set(QStringLiteral("isAttachment"), m_isAttachment);
    return QVariant::fromValue(filter);
}

void Notes::openFilter() {
    // Nothing is applied yet: the choice comes back later as the returned object that activate
    // handles.
    openScreen(QStringLiteral("NotesFilter"), filterData());
}

void Notes::openRow(const QVariant& row) {
    openScreen(QStringLiteral("NotesDetail"), row);
}
