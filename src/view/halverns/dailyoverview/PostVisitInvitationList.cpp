/*
 * Turns the shared appointment list into the survey list or the review list, told apart by the
 * Kind it is built with. The constructor hands the frame its setup, a page query and a call that
 * marks rows reviewed. A row's action asks for a template, writes the filled invitation onto that
 * row's record and opens the composer with it.
 */
#include "view/halverns/dailyoverview/PostVisitInvitationList.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/SurveyComposer.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

namespace {
// A free function, because its result feeds the base constructor, which runs before m_kind exists.
AppointmentListFrame::Setup setupOf(const PostVisitInvitationList::Kind& kind) {
    AppointmentListFrame::Setup setup;
    setup.title = kind.title;
    setup.rows.actionEvent = kind.actionEvent;
    setup.rows.actionLabel =
        kind.isSendSurvey ? QObject::tr("Send Survey") : QObject::tr("Send Review");
    // Offsets in days: a list opened on the 20th starts its window at the 15th and ends it on the
    // 20th.
    setup.startDays = -5;
    setup.endDays = 0;
    setup.savedDoctors = kind.savedDoctors;
    setup.doctorFilter = kind.doctorFilter;
    setup.timeText = AppointmentRowConverter::TimeText::StartTime;
    setup.recordItems = false;
    return setup;
}
} // namespace

PostVisitInvitationList::PostVisitInvitationList(const Kind& kind, QWidget* parent)
    : AppointmentListFrame(setupOf(kind), parent)
    , m_kind(kind) {
    NotificationService* service = ServiceLocator::getInstance()->notificationServices;
    // The values are matched by position, so their order must stay that of the service operation.
    // The hospital key is read inside the lambda, at each request, so a list that outlives a
    // hospital switch asks for the current one.
    setPageQuery(
        bindOperation(service, &NotificationService::GetAppointmentForEmailConfirmation),
        [](const QVariantList& doctorIds, const QVariant& paging, bool all,
           const DateWindow& window) {
            // Only the second flag follows the show-all switch.
            return QVariantList{QVariant(doctorIds),
                                paging,
                                false,
                                all,
                                window.startText(),
                                window.endText(),
                                ModelLocator::getInstance()->HOSPITAL_KEY()};
        },
        CACHE_ID);
    setMarkCall(bindOperation(service,
                              &NotificationService::UpdateAppointmentEmailConfirmationReviewStatus),
                [](const QVariantList& ids, bool reviewed) {
                    return QVariantList{QVariant(ids), reviewed,
                                        ModelLocator::getInstance()->HOSPITAL_KEY()};
                });
}

void PostVisitInvitationList::rowAction(const QVariant& row) {
    prepareWithTemplate(
        m_kind.templateType, row,
        m_kind.isSendSurvey ? tr("The hospital has no survey template to invite the client with.")
                            : tr("The hospital has no review template to invite the client with."),
        [this](const QVariant& appointment, const QVariant& firstTemplate,
               const QVariant& hospitalRecord) {
            const QString hospitalName =
                Record::from(hospitalRecord).value(QStringLiteral("HospitalName")).toString();
            // The list's own row carries the invitation, as the composer hands it back.
            Record own = Record::from(appointment);
            // `own` and `appointment` stand for the same record, so what is set here reaches the
            // composer through `appointment`. Were `own` a separate copy, the composer would open
            // without message, subject and flag.
            own.set(QStringLiteral("Message"),
                    SurveyComposer::fillTemplate(
                        Record::from(firstTemplate).value(QStringLiteral("Template")).toString(),
                        own.value(QStringLiteral("OwnerName")).toString(),
                        own.value(QStringLiteral("PatientName")).toString(), hospitalName));
            // The suffix brings its own leading space: "Oak Clinic" gives "Oak Clinic needs your
            // feedback!".
            own.set(QStringLiteral("subject"), hospitalName + SUBJECT_SUFFIX);
            own.set(QStringLiteral("isSendSurvey"), m_kind.isSendSurvey);
            openScreen(QStringLiteral("SendSurvey"), appointment);
        });
}

// A doctor list already held means the first load has been done, so later shows keep the rows
// instead of loading again.
void PostVisitInvitationList::showWithoutAnswer() {
    if (!hasDoctorList())
        fullLoad();
}
