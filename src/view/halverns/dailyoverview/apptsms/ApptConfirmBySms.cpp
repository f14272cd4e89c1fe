/*
 * Lists appointments and turns a row's action into a prepared text message. rowAction remembers
 * the row and requests the hospital's information; hospitalArrived joins the answer to that row,
 * lets messageFor word the text and opens SendSMSView with both. m_tappedRow links the two steps:
 * it is set before the call starts and cleared when the composer opens.
 */
#include "view/halverns/dailyoverview/apptsms/ApptConfirmBySms.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

ApptConfirmBySms::ApptConfirmBySms(QWidget* parent)
    : AppointmentListFrame({CodeWords::appointmentTool(QStringLiteral("appointmentsms")),
                            {QStringLiteral("sendSMSConfirm"), tr("Send Text Message")},
                            0,
                            3,
                            QStringLiteral("selectedDoctorAppointmentConfirmSMS"),
                            QStringLiteral("FilterDoctorApptConfirmSms")},
                           parent)
    , m_diHospital(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->applicationToolServices,
                        &ApplicationToolService::GetHospitalInformation),
          this)) {
    DailyOverviewService* service = ServiceLocator::getInstance()->dailyOverviewServices;
    setPageQuery(bindOperation(service, &DailyOverviewService::GetDailyAppointmentForSMS),
                 doctorsPageWindowHospital(), CACHE_ID);
    setMarkCall(bindOperation(service, &DailyOverviewService::UpdateReviewStatus),
                [](const QVariantList& ids, bool reviewed) {
                    // The ids are wrapped in a QVariant so that they travel as one list argument:
                    // two ids still give three arguments, not four.
                    return QVariantList{QVariant(ids), DailyOverviewService::SMS_TAB, reviewed};
                });
    m_diHospital->subscribe(&strandkit::Task::completed, this, &ApptConfirmBySms::hospitalArrived);
}

void ApptConfirmBySms::rowAction(const QVariant& row) {
    // The row tapped last is the one the message is for.
    m_tappedRow = row;
    // The key is read at each tap, so the request names the hospital that is current then.
    m_diHospital->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    m_diHospital->execute();
}

void ApptConfirmBySms::hospitalArrived(strandkit::Task* task) {
    const QVariant answer = task->resultObject();
    // An answer is dropped when the screen is not active, when no row is waiting or when the
    // server reports failure. The row check keeps a second answer from opening the composer again
    // after the first has cleared m_tappedRow.
    if (!isActive() || !Record::isRecord(m_tappedRow) || !ServerAnswer::succeeded(answer))
        return;
    const QVariant hospital = Record::from(answer).value(QStringLiteral("Result"));
    // A successful answer may still carry no hospital record. The remembered row is left in place
    // here; the next tap overwrites it.
    if (!Record::isRecord(hospital)) {
        Alert::show(tr("The hospital's information could not be loaded. Please try again."));
        return;
    }
    // The row is copied before the member is cleared, because both the composer's data and
    // messageFor still need it.
    const QVariant row = m_tappedRow;
    m_tappedRow = QVariant();
    openScreen(QStringLiteral("SendSMSView"),
               QVariant::fromValue(
                   Record::fromMap({{QStringLiteral("appointment"), row},
                                    {QStringLiteral("Message"),
                                     messageFor(row, hospital, model()->TwilioEnabledReply())}})));
}

// Words the text by the row's type, compared in lower case so that "Medical" and "medical" take
// the same branch. An unlisted type such as "Exam" reaches the last return: with pet "Rex", date
// "5/6", time "9:00", doctor "Dr. Lee", phone "555-0100" and no replies allowed it gives "Rex's
// appointment is on 5/6 9:00 with Dr. Lee. To reschedule please call 555-0100. Do not reply."
QString ApptConfirmBySms::messageFor(const QVariant& value, const QVariant& hospitalRecord,
                                     bool repliesAllowed) {
    const Record row = Record::from(value);
    const Record hospital = Record::from(hospitalRecord);
    auto text = [&row](const char* field) { return row.value(QLatin1String(field)).toString(); };
    // The leading blank belongs to the suffix, so nothing trails the final full stop when replies
    // are allowed.
    const QString suffix = repliesAllowed ? QString() : QStringLiteral(" Do not reply.");
    const QString type = text("Type").toLower();
    const QString pet = text("PatientName");
    const QString startDate = text("StartDate");
    const QString phone = hospital.value(QStringLiteral("HospitalPhone")).toString();
    const QString reschedule =
        QStringLiteral(". To reschedule please call ") + phone + QStringLiteral(".") + suffix;
    if (type == QLatin1String("medical") || type == QLatin1String("grooming")) {
        // This branch formats the time from the StartDateObject value; the last return uses the
        // StartTime text as it stands.
        const QString time = AppointmentRowConverter::timeOfDay(
            row.value(QStringLiteral("StartDateObject")).toDateTime());
        return pet + QStringLiteral("'s appointment is on ") + startDate + QStringLiteral(" at ") +
               time + QStringLiteral(" with ") + text("DoctorName") + reschedule;
    }
    if (type == QLatin1String("boarding"))
        return pet + QStringLiteral(" has a boarding reservation on ") + startDate +
               QStringLiteral(". Please drop off between ") + text("TheDate") +
               QStringLiteral(".") + suffix;
    if (type == QLatin1String("drop off"))
        return QStringLiteral("Please Drop Off ") + pet + QStringLiteral(" on ") + startDate +
               QStringLiteral(" between the hours off  < user define >.") + suffix;
    return pet + QStringLiteral("'s appointment is on ") + startDate + QStringLiteral(" ") +
           text("StartTime") + QStringLiteral(" with ") + text("DoctorName") + reschedule;
}
