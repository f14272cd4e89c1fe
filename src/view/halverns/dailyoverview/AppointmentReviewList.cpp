#include "view/halverns/dailyoverview/AppointmentReviewList.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/viewerbase/DateWindowBar.h"
#include "helper/viewerbase/FilterEntries.h"
#include "helper/viewerbase/FilterResult.h"
#include "helper/viewerbase/PagedListController.h"
#include "helper/viewerbase/RecordLinks.h"
#include "helper/viewerbase/ReviewMarker.h"
#include "helper/viewerbase/SavedChoices.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "view/components/LoadingView.h"
#include "view/components/RetryButton.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/schedule/ScheduleFilterEntityVO.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Past this the row shows its end too.
constexpr qint64 ShortAppointmentMs = 5 * 60 * 1000;
const QString TimeFormat = QStringLiteral("MM/dd h:mm AP");
} // namespace

AppointmentReviewList::AppointmentReviewList(Setup setup, QWidget* parent)
    : MenuScreen(parent)
    , m_setup(std::move(setup))
    , m_list(new toolkit::ListView(this))
    , m_window(new DateWindowBar(this))
    , m_btnShowAll(new QPushButton(tr("Show All"), this))
    , m_noData(new QLabel(tr("No appointments."), this))
    , m_loading(new LoadingView(this))
    , m_markBar(new QWidget(this))
    , m_btnReviewed(new QPushButton(tr("Mark Reviewed"), m_markBar))
    , m_btnNotReviewed(new QPushButton(tr("Mark Not Reviewed"), m_markBar))
    , m_doctorRetry(new RetryButton(this, [this] { loadDoctors(); })) {
    setTitle(m_setup.title);
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(m_setup.rows);
    m_btnShowAll->setObjectName(QStringLiteral("btnShowAll"));
    m_btnShowAll->setCheckable(true);
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_markBar->setObjectName(QStringLiteral("markBar"));
    m_btnReviewed->setObjectName(QStringLiteral("btnMarkReviewed"));
    m_btnNotReviewed->setObjectName(QStringLiteral("btnMarkNotReviewed"));
    m_doctorRetry->setObjectName(QStringLiteral("btnRetryDoctors"));
    m_window->setDefaultSpan(m_setup.startDays, m_setup.endDays);

    m_paging = new PagedListController(this, m_list);
    m_paging->setOperation(
        m_setup.operation,
        [this](int page, int size) {
            PaginationVo paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            const DateWindow window = m_window->window();
            return QVariantList{
                FilterEntries::selectedValues(m_doctors, QStringLiteral("idDoctor")),
                QVariant::fromValue(paging),
                m_showAll,
                m_showAll,
                window.startText(),
                window.endText()};
        },
        m_setup.cacheId);
    m_paging->setRowShaper([this](const QVariantList& rows) {
        for (const QVariant& row : rows) {
            shapeAppointment(Record::from(row), m_setup.noPetName);
            shapeMore(Record::from(row));
        }
        return rows;
    });
    m_paging->useStates(m_loading, m_noData);
    m_paging->setFailureText(tr("Loading the appointments"));
    // Rows of one hospital are never marked under another's key.
    m_paging->followHospital();

    m_marks = new ReviewMarker(this, m_paging->rows(), m_markBar);
    m_marks->watch(m_list);
    m_marks->setGuard(m_paging->hospitalGuard());
    for (const bool reviewed : {true, false}) {
        ReviewMarker::Mark mark;
        mark.what = reviewed ? tr("Marking as reviewed") : tr("Marking as not reviewed");
        mark.operation = bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                                       &DailyOverviewService::UpdateReviewStatus);
        const QString tab = m_setup.tabText;
        mark.calls = [tab, reviewed](const QVariantList& rows) {
            return QList<QVariantList>{
                {ReviewMarker::idsOf(rows, QStringLiteral("Id")), tab, reviewed}};
        };
        mark.accepted = [this](const QVariantList&) {
            m_paging->clearCache();
            reload();
        };
        m_marks->addMark(reviewed ? m_btnReviewed : m_btnNotReviewed, mark);
    }
    RecordLinks::attach(this, m_list);

    connect(m_window, &DateWindowBar::windowChosen, this, &AppointmentReviewList::reload);
    connect(m_btnShowAll, &QPushButton::clicked, this, [this] {
        m_showAll = !m_showAll;
        m_btnShowAll->setChecked(m_showAll);
        reload();
    });

    addMenuItem(QStringLiteral("doctorFilterItem"), tr("Doctor Filter"), [this] { openFilter(); });
    StandardItems items;
    items.sendSurvey = [this] { sendBuiltInComposer(true); };
    items.about = [this] { openAbout(); };
    addStandardItems(items);

    auto* marks = new QHBoxLayout(m_markBar);
    marks->addWidget(m_btnReviewed);
    marks->addWidget(m_btnNotReviewed);
    m_markBar->hide();
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_window);
    column->addWidget(m_btnShowAll);
    column->addWidget(m_loading);
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_paging->retryButton());
    column->addWidget(m_doctorRetry);
    column->addWidget(m_markBar);
    m_doctorRetry->hide();
}

void AppointmentReviewList::activate() {
    MenuScreen::activate();
    takeHandedBack(returnedObject());
    if (m_refreshMode == FILTER) {
        reload();
        return;
    }
    if (m_refreshMode == NO_REFRESH)
        return;
    if (!m_doctorsLoaded && !m_doctorCall)
        loadDoctors();
}

void AppointmentReviewList::takeHandedBack(const QVariant& value) {
    const FilterResult filter = FilterResult::from(value);
    if (filter.isFilter()) {
        m_refreshMode = filter.reqRefresh;
        if (filter.lists.contains(QStringLiteral("doctors")))
            m_doctors = filter.list(QStringLiteral("doctors"));
        return;
    }
    if (value.metaType() == QMetaType::fromType<QString>()) {
        if (value.toString() == NO_REFRESH)
            m_refreshMode = NO_REFRESH;
        return;
    }
    if (!Record::isRecord(value))
        return;
    const Record record = Record::from(value);
    if (!record.contains(QStringLiteral("reqRefresh")))
        return;
    m_refreshMode = record.value(QStringLiteral("reqRefresh")).toString();
    if (record.contains(QStringLiteral("doctors")))
        m_doctors = record.value(QStringLiteral("doctors")).toList();
}

void AppointmentReviewList::loadDoctors() {
    m_doctorRetry->hide();
    setCurrentState(PagedListController::LOADING);
    auto* call = new strandkit::DelegateInvoker(bindOperation(
        ServiceLocator::getInstance()->schedulerServices, &SchedulerService::GetAllDoctor));
    m_calls.adopt(call);
    m_doctorCall = call;
    call->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    call->subscribe(&strandkit::Task::completed, this, "doctors",
                    [this](strandkit::Task* source) { doctorsLoaded(source); });
    call->subscribe(&strandkit::Task::faulted, this, "doctorsFault",
                    [this](strandkit::Task* source, const Fault& fault) {
                        doctorsFailed(source, fault.faultString);
                    });
    call->execute();
}

QVariantList AppointmentReviewList::doctorEntries(const QVariant& answer,
                                                  const QString& dictionary) {
    const SavedChoices saved(dictionary);
    QVariantList entries;
    for (const QVariant& value : Record::from(answer).value(QStringLiteral("Result")).toList()) {
        const Record row = Record::from(value);
        ScheduleFilterEntityVO doctor;
        doctor.name = row.value(QStringLiteral("Description")).toString();
        doctor.idDoctor = row.value(QStringLiteral("Code")).toInt();
        doctor.color = 0;
        doctor.visible = true;
        doctor.selected = saved.isSelected(doctor.name);
        entries << QVariant::fromValue(doctor);
    }
    return entries;
}

void AppointmentReviewList::doctorsLoaded(strandkit::Task* call) {
    m_calls.release(call);
    if (call != m_doctorCall)
        return;
    m_doctorCall = nullptr;
    const QVariant answer = call->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        doctorsFailed(nullptr, Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    m_doctors = doctorEntries(answer, m_setup.doctorDictionary);
    m_doctorsLoaded = true;
    // The defaults are counted from the day the doctors came in.
    m_window->clear();
    reload();
}

void AppointmentReviewList::doctorsFailed(strandkit::Task* call, const QString& reason) {
    if (call) {
        m_calls.release(call);
        if (call != m_doctorCall)
            return;
    }
    m_doctorCall = nullptr;
    setCurrentState(PagedListController::DEFAULT);
    m_doctorRetry->failed(tr("Loading the doctors"), reason);
}

void AppointmentReviewList::reload() {
    m_window->apply();
    m_markBar->hide();
    m_paging->reload();
}

void AppointmentReviewList::openFilter() {
    openScreen(m_setup.filterScreen,
               QVariant::fromValue(Record::fromMap({{QStringLiteral("doctors"), m_doctors}})));
}

QDateTime AppointmentReviewList::appointmentTime(const QVariant& date, const QVariant& time) {
    const QString text = date.toString().trimmed() + QLatin1Char(' ') + time.toString().trimmed();
    for (const QString& format :
         {QStringLiteral("MM/dd/yyyy hh:mm AP"), QStringLiteral("M/d/yyyy h:mm AP"),
          QStringLiteral("MM/dd/yyyy HH:mm")}) {
        const QDateTime moment = QLocale::c().toDateTime(text, format);
        if (moment.isValid())
            return moment;
    }
    return {};
}

void AppointmentReviewList::shapeAppointment(Record row, bool noPet) {
    const QDateTime start = appointmentTime(row.value(QStringLiteral("StartDate")),
                                            row.value(QStringLiteral("StartTime")));
    const QDateTime end =
        appointmentTime(row.value(QStringLiteral("EndDate")), row.value(QStringLiteral("EndTime")));
    row.set(QStringLiteral("StartDateObject"), start);
    row.set(QStringLiteral("EndDateObject"), end);
    const QString startText = QLocale::c().toString(start, TimeFormat);
    const bool range = start.isValid() && end.isValid() && start.msecsTo(end) > ShortAppointmentMs;
    row.set(QStringLiteral("TheDate"),
            range ? startText + QStringLiteral(" - ") + QLocale::c().toString(end, TimeFormat)
                  : startText);
    if (!row.contains(QStringLiteral("OwnerName")) ||
        row.value(QStringLiteral("OwnerName")).isNull())
        row.set(QStringLiteral("OwnerName"), QStringLiteral("No Name"));
    const QVariant doctor = row.value(QStringLiteral("DoctorName"));
    if (row.contains(QStringLiteral("DoctorName")) && !doctor.isNull() &&
        doctor.toString().isEmpty())
        row.set(QStringLiteral("DoctorName"), QStringLiteral("No Doctor"));
    if (noPet && (!row.contains(QStringLiteral("PatientName")) ||
                  row.value(QStringLiteral("PatientName")).isNull()))
        row.set(QStringLiteral("PatientName"), QStringLiteral("No Pet"));
    row.set(QStringLiteral("Species"), row.value(QStringLiteral("PatientSpecies")));
}

void AppointmentReviewList::shapeMore(Record) {}
