/*
 * Lists appointments for e-mail confirmation and handles the trip to the reminder composer and
 * back. On the way out, rowAction obtains a template and the hospital record, and prepared writes
 * the filled message, subject and hospital onto the row before opening the composer. On the way
 * back, takeReturn must run before showWithoutAnswer: the first keeps the appointment if its
 * reminder was sent, the second marks it reviewed or simply loads the list.
 */
#include "view/halverns/dailyoverview/apptemailmsg/ApptConfirmByEmailMsg.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"

ApptConfirmByEmailMsg::ApptConfirmByEmailMsg(QWidget* parent)
    : AppointmentListFrame({CodeWords::appointmentTool(QStringLiteral("appointmentemailmsg")),
                            {QStringLiteral("sendAppointmentReminder"), tr("Send Reminder")},
                            0,
                            3,
                            QStringLiteral("selectedDoctorAppointmentWithoutEmail"),
                            QStringLiteral("FilterDoctorWithoutEmail")},
                           parent) {
    setKeptAlive(false);
    NotificationService* service = ServiceLocator::getInstance()->notificationServices;
    setPageQuery(bindOperation(service, &NotificationService::GetAppointmentForEmailConfirmation),
                 doctorsPageWindowHospital(), CACHE_ID);
    // The same server operation serves the user's own marking in the list and the automatic mark
    // after a sent reminder, so both must pass a list of ids and a flag.
    const auto mark = bindOperation(
        service, &NotificationService::UpdateAppointmentEmailConfirmationReviewStatus);
    setMarkCall(mark, [](const QVariantList& ids, bool reviewed) {
        return QVariantList{QVariant(ids), reviewed};
    });
    m_diMarkSent = new strandkit::DelegateInvoker(mark, this);
    // One mark per sent reminder; then the list loads afresh from the server.
    connect(m_diMarkSent, &strandkit::Task::completed, this, [this](strandkit::Task*) {
        // The cache goes first, as its pages date from before the mark and could still show the
        // appointment as unreviewed.
        paging()->clearCache();
        fullLoad();
    });
    // A failed mark must load the list too, since showWithoutAnswer has set the loading state and
    // starts nothing else. The cache is left alone here.
    connect(m_diMarkSent, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault&) { fullLoad(); });
}

QString ApptConfirmByEmailMsg::fillFor(const QString& templateText, const QVariant& value,
                                       const QVariant& hospitalRecord) {
    const Record row = Record::from(value);
    const Record hospital = Record::from(hospitalRecord);
    auto of = [](const Record& record, const char* field) {
        return record.value(QLatin1String(field)).toString();
    };
    // The placeholders are spelled with escaped angle brackets because the template is HTML. For
    // an OwnerName of Ann, "Dear &lt;client name&gt;" becomes "Dear Ann".
    return MessageComposerCore::fill(
        templateText,
        {{QStringLiteral("&lt;client name&gt;"), of(row, "OwnerName")},
         {QStringLiteral("&lt;pet name&gt;"), of(row, "PatientName")},
         // The day of the appointment; its time of day goes in "start time".
         {QStringLiteral("&lt;start date&gt;"),
          AppointmentRowConverter::dateText(row.value("StartDateObject").toDateTime())},
         {QStringLiteral("&lt;start time&gt;"), of(row, "TheDate")},
         {QStringLiteral("&lt;doctor name&gt;"), of(row, "DoctorName")},
         {QStringLiteral("&lt;hospital name&gt;"), of(hospital, "HospitalName")},
         {QStringLiteral("&lt;hospital phone&gt;"), of(hospital, "HospitalPhone")}});
}

void ApptConfirmByEmailMsg::rowAction(const QVariant& row) {
    prepareWithTemplate(
        QStringLiteral("Email"), row,
        tr("The hospital has no email template to remind the client with."),
        [this](const QVariant& appointment, const QVariant& firstTemplate,
               const QVariant& hospital) { prepared(appointment, firstTemplate, hospital); });
}

void ApptConfirmByEmailMsg::prepared(const QVariant& row, const QVariant& firstTemplate,
                                     const QVariant& hospital) {
    // The fields are set through appointment, but row is what openScreen receives. The composer
    // therefore finds them only as long as Record::from gives access to the row's own record and
    // not to a copy.
    Record appointment = Record::from(row);
    appointment.set(
        QStringLiteral("Message"),
        fillFor(Record::from(firstTemplate).value(QStringLiteral("Template")).toString(), row,
                hospital));
    // For a hospital named Oak Clinic the subject reads "Your appointment with Oak Clinic".
    appointment.set(QStringLiteral("subject"),
                    SUBJECT_PREFIX +
                        Record::from(hospital).value(QStringLiteral("HospitalName")).toString());
    appointment.set(QStringLiteral("hospital"), hospital);
    openScreen(QStringLiteral("SendAppointmentReminder"), row);
}

void ApptConfirmByEmailMsg::takeReturn(const QVariant& returned) {
    const QVariantMap answer = returned.toMap();
    // An answer without isEdit reads as false, so leaving the composer without sending keeps no
    // appointment and nothing gets marked.
    m_sentAppointment = answer.value(QStringLiteral("isEdit")).toBool()
                            ? answer.value(QStringLiteral("selectedFolder"))
                            : QVariant();
}

void ApptConfirmByEmailMsg::showWithoutAnswer() {
    if (!Record::isRecord(m_sentAppointment)) {
        fullLoad();
        return;
    }
    const QVariant id = Record::from(m_sentAppointment).value(QStringLiteral("Id"));
    // Cleared before the call starts, so that showing the list again doesn't mark the same
    // appointment twice.
    m_sentAppointment = QVariant();
    setCurrentState(PagedListController::LOADING);
    // The single id is wrapped in a list to fit the shared mark operation: id 42 is sent as [[42],
    // true].
    m_diMarkSent->setArguments(QVariantList{QVariant(QVariantList{id}), true});
    m_diMarkSent->execute();
}
