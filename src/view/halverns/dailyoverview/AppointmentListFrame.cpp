/*
 * Runs a list of appointments that is filtered by doctors, a date window and a show-all switch,
 * and whose rows can be marked as reviewed. A full load fetches the doctors first and then page 1,
 * because the page call names the chosen doctors' ids. A changed window or switch goes straight to
 * reloadPageOne(). When the screen becomes active, takeReturn() turns what was handed back into
 * m_answer, and actOnAnswer() picks between nothing, page 1 and a full load. setPageQuery() has to
 * be called before the first page is loaded.
 */
#include "view/halverns/dailyoverview/AppointmentListFrame.h"

#include "helper/viewerbase/HospitalSwitchGuard.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/viewerbase/FilterEntries.h"
#include "helper/viewerbase/FilterResult.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/viewerbase/ShowSwitch.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/BackButton.h"
#include "view/components/LoadingView.h"
#include "vo/halverns/PaginationVo.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AppointmentListFrame::AppointmentListFrame(Setup setup, QWidget* parent)
    : MenuScreen(parent)
    , m_setup(std::move(setup))
    , m_body(new ReviewListBody(
          this,
          [style = m_setup.rows] {
              return static_cast<toolkit::ItemRenderer*>(new AppointmentRowHost(style));
          },
          new LoadingView(this)))
    , m_window(new DateWindowBar(this))
    , m_btnShowAll(new ShowSwitch(this, tr("Show All"), tr("Show Pending")))
    , m_diDoctors(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->schedulerServices,
                        &SchedulerService::GetAllDoctor),
          this))
    , m_doctorsRetry(new RetryButton(this, [this] { loadDoctors(); })) {
    setTitle(m_setup.title);
    setKeptAlive(true);
    m_body->noData()->setText(tr("No appointments"));
    m_body->markButton()->setText(tr("Mark Reviewed"));
    m_body->unmarkButton()->setText(tr("Unmark Reviewed"));
    m_doctorsRetry->setObjectName(QStringLiteral("btnRetryDoctors"));
    m_window->setDefaultSpan(m_setup.startDays, m_setup.endDays);

    setNavigationContent({BackButton::popping(this)});

    PagedListController* paging = m_body->paging();
    paging->setFailureText(tr("Loading the appointments"));
    // Another hospital has other doctors: the ids held are not its own.
    paging->hospitalGuard()->setReload([this, paging] {
        // Cached pages are dropped before the reload, so it cannot be answered with a page of the
        // former hospital.
        paging->clearCache();
        m_doctors.clear();
        m_hasDoctors = false;
        fullLoad();
    });
    paging->setRowShaper([this](const QVariantList& rows) {
        // The common conversion comes first, so shapeMore() finds rows already shaped. The list
        // that came in is handed back, so both have to work on the row records themselves.
        AppointmentRowConverter::shape(rows, m_setup.timeText, m_setup.noPetName);
        for (const QVariant& row : rows)
            shapeMore(row);
        return rows;
    });
    connect(m_window, &DateWindowBar::windowChosen, this, &AppointmentListFrame::reloadPageOne);
    connect(m_btnShowAll, &ShowSwitch::switched, this, &AppointmentListFrame::reloadPageOne);
    // With no event name in the setup there is nothing to listen for, and rowAction() is not
    // called from here.
    if (!m_setup.rows.actionEvent.isEmpty())
        toolkit::Events::listen(list(), m_setup.rows.actionEvent, [this](toolkit::Event& event) {
            event.stopPropagation();
            rowAction(event.data);
        });

    m_diDoctors->subscribe(&strandkit::Task::completed, this,
                           &AppointmentListFrame::doctorsArrived);
    connect(m_diDoctors, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault& fault) {
                // Loading ends before the retry button is offered; pressing it runs loadDoctors()
                // again.
                setCurrentState(PagedListController::DEFAULT);
                m_doctorsRetry->failed(tr("The hospital's doctors could not be loaded."), fault);
            });

    addMenuItem(QStringLiteral("doctorFilterItem"), tr("Doctor Filter"), [this] { openFilter(); });
    addStandardItems({true,
                      [this] { sendBuiltInComposer(true); },
                      {},
                      [this] { openAbout(); },
                      m_setup.recordItems});

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_window);
    column->addWidget(m_btnShowAll);
    m_body->layOut(column, {m_doctorsRetry});
    // No load starts here: the screen shows as loading until activate() leads to one.
    setCurrentState(PagedListController::LOADING);
}

bool AppointmentListFrame::showAll() const {
    return m_btnShowAll->isOn();
}

void AppointmentListFrame::setPageQuery(strandkit::DelegateInvoker::Operation operation,
                                        PageArguments arguments, const QString& cacheId) {
    m_hasCache = !cacheId.isEmpty();
    m_body->paging()->setOperation(
        std::move(operation),
        [this, arguments = std::move(arguments)](int page, int size) {
            // Doctors, switch and window are read when a page is asked for, not when the query is
            // set, so a changed filter needs only a reload.
            PaginationVo paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return arguments(FilterEntries::selectedValues(m_doctors, QStringLiteral("idDoctor")),
                             QVariant::fromValue(paging), showAll(), m_window->window());
        },
        cacheId);
}

AppointmentListFrame::PageArguments AppointmentListFrame::doctorsPageWindowHospital() {
    return [](const QVariantList& doctorIds, const QVariant& paging, bool all,
              const DateWindow& window) {
        // The order has to match the parameters of the operation given to setPageQuery(). The
        // switch value fills two places in a row.
        return QVariantList{QVariant(doctorIds),
                            paging,
                            all,
                            all,
                            window.startText(),
                            window.endText(),
                            ModelLocator::getInstance()->HOSPITAL_KEY()};
    };
}

void AppointmentListFrame::setMarkCall(strandkit::DelegateInvoker::Operation operation,
                                       MarkArguments arguments) {
    // One pass sets up each button: true for mark, false for unmark. The operation and the
    // argument builder are copied, not moved, because both passes need them.
    for (const bool reviewed : {true, false}) {
        ReviewMarker::Mark mark;
        mark.what = reviewed ? tr("Marking as reviewed") : tr("Unmarking");
        mark.operation = operation;
        mark.calls = [arguments, reviewed](const QVariantList& rows) {
            // One call carries the ids of the rows handed in: three rows give one call with three
            // ids, not three calls.
            return QList<QVariantList>{
                arguments(ReviewMarker::idsOf(rows, QStringLiteral("Id")), reviewed)};
        };
        // The marks have changed on the server, so cached pages are out of date.
        mark.accepted = [this](const QVariantList&) { reloadFromServer(); };
        marks()->addMark(reviewed ? m_body->markButton() : m_body->unmarkButton(), mark);
    }
}

void AppointmentListFrame::prepareWithTemplate(const QString& type, const QVariant& row,
                                               const QString& noTemplateText, Prepared prepared) {
    // The number tells the latest request from older ones: if a second request raises
    // m_preparation from 1 to 2, the answer to request 1 no longer matches and is dropped. An
    // answer that arrives while the screen is not active is dropped as well.
    const int preparation = ++m_preparation;
    ServiceLocator* services = ServiceLocator::getInstance();
    auto* hospitalCall = new strandkit::DelegateInvoker(
        bindOperation(services->applicationToolServices,
                      &ApplicationToolService::GetHospitalInformation),
        this);
    hospitalCall->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    auto* templatesCall = new strandkit::DelegateInvoker(
        bindOperation(services->messageClient,
                      &SurveyBackendMessageServices::GetMessageTemplatesByType),
        this);
    templatesCall->setArguments(QVariantList{model()->HOSPITAL_KEY(), type});
    // Neither call needs the other's answer, so they are run as one parallel task; prepared is
    // called only after both answers pass the checks below.
    auto* both = new strandkit::ParalelTask(this);
    both->addTask(hospitalCall);
    both->addTask(templatesCall);
    connect(both, &strandkit::Task::completed, this,
            [this, preparation, row, hospitalCall, templatesCall, noTemplateText,
             prepared = std::move(prepared)] {
                if (preparation != m_preparation || !isActive())
                    return;
                const QVariant hospitalAnswer = hospitalCall->resultObject();
                const QVariant templatesAnswer = templatesCall->resultObject();
                if (!ServerAnswer::succeeded(templatesAnswer) ||
                    !ServerAnswer::succeeded(hospitalAnswer))
                    return; // reported as the screen's failed call
                const QVariant hospital =
                    Record::from(hospitalAnswer).value(QStringLiteral("Result"));
                if (!Record::isRecord(hospital)) {
                    Alert::show(
                        tr("The hospital's information could not be loaded. Please try again."));
                    return;
                }
                const QVariantList templates =
                    Record::from(templatesAnswer).value(QStringLiteral("Result")).toList();
                // Only the first template is used, so a first entry that is no record is treated
                // like an empty list.
                if (templates.isEmpty() || !Record::isRecord(templates.first())) {
                    Alert::show(noTemplateText);
                    return;
                }
                prepared(row, templates.first(), hospital);
            });
    both->execute();
}

// Called for each row after the common conversion; adds nothing by default.
void AppointmentListFrame::shapeMore(const QVariant&) {}

void AppointmentListFrame::rowAction(const QVariant&) {}

// Starts over with the doctors, since the page arguments depend on them. A page load under way is
// abandoned first, as it was asked for with the earlier choice.
void AppointmentListFrame::fullLoad() {
    // The rows shown stay until the new page replaces them, and stay when the load fails.
    paging()->abandon();
    setCurrentState(PagedListController::LOADING);
    loadDoctors();
}

void AppointmentListFrame::loadDoctors() {
    setCurrentState(PagedListController::LOADING);
    m_diDoctors->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    m_diDoctors->execute();
}

void AppointmentListFrame::doctorsArrived(strandkit::Task* task) {
    const QVariant answer = task->resultObject();
    setCurrentState(PagedListController::DEFAULT);
    // A call can complete and still carry a refusal, so the answer is checked here too. On a
    // refusal the doctors held so far stay.
    if (!ServerAnswer::succeeded(answer)) {
        m_doctorsRetry->failed(tr("The hospital's doctors could not be loaded."),
                               Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    m_doctorsRetry->hide();
    m_doctors = AppointmentRowConverter::doctorEntries(answer, m_setup.savedDoctors);
    m_hasDoctors = true;
    // Blank date fields stand for the defaults of this moment.
    m_window->apply();
    // This comes last because the page call reads both the doctors and the window.
    reloadPageOne();
}

void AppointmentListFrame::reloadPageOne() {
    m_body->reloadPageOne();
}

void AppointmentListFrame::reloadFromServer() {
    // Without this a cached page could answer the reload with the old rows.
    if (m_hasCache)
        paging()->clearCache();
    reloadPageOne();
}

void AppointmentListFrame::openFilter() {
    // takeReturn() looks for the chosen doctors under the same key, "doctors".
    openScreen(m_setup.doctorFilter, QVariantMap{{QStringLiteral("doctors"), m_doctors}});
}

// Reduces a returned object to m_answer. The string test comes before the filter test, so plain
// text is not tried as a filter.
void AppointmentListFrame::takeReturn(const QVariant& returned) {
    if (!returned.isValid() || returned.isNull())
        return; // the earlier answer stays in force
    if (returned.typeId() == QMetaType::QString) {
        // "noRefresh", and the answers of the note and task editors: the rows stay valid.
        m_answer = NO_REFRESH;
        return;
    }
    const FilterResult filter = FilterResult::from(returned);
    if (filter.isFilter()) {
        m_answer = filter.reqRefresh;
        // A filter result without a doctors list leaves the selection as it was.
        if (filter.lists.contains(QStringLiteral("doctors")))
            m_doctors = filter.list(QStringLiteral("doctors"));
        return;
    }
    const QVariant reqRefresh = Record::from(returned).value(QStringLiteral("reqRefresh"));
    // Only a reqRefresh equal to FILTER reloads page 1; a record without that field counts as no
    // refresh.
    m_answer = reqRefresh.toString() == FILTER ? FILTER : NO_REFRESH;
}

void AppointmentListFrame::showWithoutAnswer() {
    fullLoad();
}

// m_answer is kept after use, so a later return without an object acts on it again. A value other
// than the two tested here leads to showWithoutAnswer(), by default a full load.
void AppointmentListFrame::actOnAnswer() {
    if (m_answer == FILTER) {
        reloadPageOne();
        return;
    }
    if (m_answer == NO_REFRESH)
        return;
    showWithoutAnswer();
}

void AppointmentListFrame::activate() {
    MenuScreen::activate();
    // The returned object has to be taken first, as actOnAnswer() looks only at m_answer.
    takeReturn(returnedObject());
    actOnAnswer();
}
