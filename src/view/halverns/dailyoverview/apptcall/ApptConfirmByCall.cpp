/*
 * Lists appointments for phone confirmation and takes a tapped row through a chain of server calls
 * and choosers to a reminder call. The chain runs rowAction, numbersArrived, numberChosen,
 * templatesArrived, templateChosen, callAnswered, and a cancelled chooser ends it. Each tap raises
 * m_flow, and every later step compares the flow it was given with m_flow, so steps left over from
 * an earlier tap stop. The row and the chosen number wait in members until the call is made.
 */
#include "view/halverns/dailyoverview/apptcall/ApptConfirmByCall.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/component/Chooser.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/PopUp.h"

#include <QPointer>

namespace {
// The number is stored twice because it is read under two names: the number chooser is given
// "value" as its field, while numberChosen reads "data" from the picked item.
QVariant numberEntry(const QString& label, const QString& number) {
    return QVariant::fromValue(Record::fromMap(
        {{QStringLiteral("label"), label}, {QStringLiteral("value"), number}, {"data", number}}));
}
} // namespace

ApptConfirmByCall::ApptConfirmByCall(QWidget* parent)
    : AppointmentListFrame({CodeWords::appointmentTool(QStringLiteral("appointmentcall")),
                            [] {
                                // The style is built by a function called on the spot, because the
                                // base class needs it finished before this constructor's body
                                // runs.
                                AppointmentRowStyle rows;
                                rows.actionEvent = QStringLiteral("sendCallReminder");
                                rows.actionLabel = tr("Call Reminder");
                                rows.showsPhone = true;
                                return rows;
                            }(),
                            0, 3,
                            // The list shares its doctors with the one its filter serves.
                            QStringLiteral("selectedDoctorAppointmentWithoutEmail"),
                            QStringLiteral("FilterDoctorWithoutEmail")},
                           parent) {
    ServiceLocator* services = ServiceLocator::getInstance();
    // These two invokers live as long as the screen and serve every tap, unlike the two client
    // requests, which rowAction makes anew.
    m_diTemplates = new strandkit::DelegateInvoker(
        bindOperation(services->twillioMessagesServices,
                      &TwillioMessagesServices::GetAppointmentReminderTemplate),
        this);
    m_diCall =
        new strandkit::DelegateInvoker(bindOperation(services->twillioMessagesServices,
                                                     &TwillioMessagesServices::MakeCallReminder),
                                       this);
    // The handlers are connected once, so they can't capture a tap's flow number. The step that
    // starts a request leaves it in m_templatesFlow or m_callFlow instead, and the handler reads
    // it when the answer comes.
    connect(m_diTemplates, &strandkit::Task::completed, this,
            [this](strandkit::Task* task) { templatesArrived(m_templatesFlow, task); });
    connect(m_diCall, &strandkit::Task::completed, this,
            [this](strandkit::Task* task) { callAnswered(m_callFlow, task); });

    NotificationService* notifications = services->notificationServices;
    setPageQuery(
        bindOperation(notifications, &NotificationService::GetAppointmentForPhoneConfirmation),
        doctorsPageWindowHospital());
    setMarkCall(
        bindOperation(services->dailyOverviewServices, &DailyOverviewService::UpdateReviewStatus),
        [](const QVariantList& ids, bool reviewed) {
            // The ids travel as one nested list, not as separate arguments: marking 7 and 9
            // reviewed sends [[7, 9], SMS_TAB, true].
            return QVariantList{QVariant(ids), DailyOverviewService::SMS_TAB, reviewed};
        });
}

QVariantList ApptConfirmByCall::numberEntries(const QVariant& clientInfo,
                                              const QVariantList& phones) {
    // Home and cell come from the client record and the further numbers from the phone list. A
    // number that comes out empty gets no entry, so a client without phones gives an empty list.
    const Record client = Record::from(clientInfo);
    QVariantList entries;
    const QString home = Utility::setPhoneString(client.value(QStringLiteral("AreaCode")),
                                                 client.value(QStringLiteral("Phone")));
    if (!home.isEmpty())
        entries << numberEntry(QStringLiteral("Home Phone"), home);
    const QString cell = Utility::setPhoneString(QVariant(), client.value("CellPhone"));
    if (!cell.isEmpty())
        entries << numberEntry(QStringLiteral("Cell Phone"), cell);
    // The home number is also made without its area code, since a served number may lack the code
    // and would then not match the full home number.
    const QString bareHome = Utility::setPhoneString(QVariant(), client.value("Phone"));
    QVariantList records;
    // Only records go on, because duplicates are recognised by their Number field.
    for (const QVariant& phone : phones)
        if (Record::isRecord(phone))
            records << phone;
    for (const QVariant& phone :
         Utility::removedDuplicatesItemInArray(records, QStringLiteral("Number"))) {
        const QString number = Record::from(phone).value(QStringLiteral("Number")).toString();
        // The comparison is on the exact text. With cell "555-0101" and bareHome "555-0102", the
        // served numbers "555-0101", "555-0103" and "555-0103" add a single "Other Phone" entry,
        // "555-0103".
        if (number == cell || number == bareHome)
            continue;
        entries << numberEntry(QStringLiteral("Other Phone"), number);
    }
    return entries;
}

void ApptConfirmByCall::rowAction(const QVariant& row) {
    // Each tap asks with its own calls, so that the numbers offered are all of the client of
    // the row tapped last.
    const int flow = ++m_flow;
    // The row is replaced together with the flow number, so a later step that passes the flow
    // check knows m_row is still its own row.
    m_row = row;
    ServiceLocator* services = ServiceLocator::getInstance();
    const QVariantList owner{Record::from(row).value(QStringLiteral("OwnerId"))};
    auto* clientInfo = new strandkit::DelegateInvoker(
        bindOperation(services->clientService, &HalvernClientService::GetClientInfoByID), this);
    auto* phones = new strandkit::DelegateInvoker(
        bindOperation(services->clientService, &HalvernClientService::GetClientPhonesByID), this);
    clientInfo->setArguments(owner);
    phones->setArguments(owner);
    auto* numbers = new strandkit::ParalelTask(this);
    numbers->addTask(clientInfo);
    numbers->addTask(phones);
    // The flow is captured by value. If a first tap runs as flow 1 and a second as flow 2 before
    // the numbers arrive, the first answer finds 1 against 2 and opens no chooser.
    connect(numbers, &strandkit::Task::completed, this, [this, flow, clientInfo, phones] {
        numbersArrived(flow, clientInfo->resultObject(), phones->resultObject());
    });
    numbers->execute();
}

void ApptConfirmByCall::numbersArrived(int flow, const QVariant& infoAnswer,
                                       const QVariant& phonesAnswer) {
    // A chooser must not open over another screen, so the answer is also dropped when this view is
    // no longer active.
    if (flow != m_flow || !isActive())
        return;
    const QVariant info = Record::from(infoAnswer).value(QStringLiteral("Result"));
    const QVariant phones = Record::from(phonesAnswer).value(QStringLiteral("Result"));
    // A phone answer that isn't a list counts as no further numbers, so the home and cell numbers
    // can still be offered.
    auto* entries = new toolkit::ArrayCollection(
        numberEntries(info, phones.typeId() == QMetaType::QVariantList ? phones.toList()
                                                                       : QVariantList()),
        this);
    QPointer<ApptConfirmByCall> self(this);
    Chooser::show(
        entries, QStringLiteral("Select Phone Number"),
        [self, flow, entries](toolkit::PopUpCloseEvent& event) {
            if (self)
                self->numberChosen(flow, event.data);
            entries->deleteLater();
        },
        QStringLiteral("value"), -1, QStringLiteral("label"));
}

void ApptConfirmByCall::numberChosen(int flow, const QVariant& choice) {
    // Closing the chooser without a pick brings an invalid choice, which ends the flow before any
    // template is requested.
    if (flow != m_flow || !choice.isValid())
        return;
    const QVariant item = Record::from(choice).value(QStringLiteral("item"));
    const QString number = Record::from(item).value(QStringLiteral("data")).toString();
    // A served phone record can have an empty Number and still be listed; picking it stops here,
    // so no call is prepared without a number.
    if (number.isEmpty())
        return;
    m_labelPhone = number;
    // Set before execute, because the completed handler takes the flow from this member.
    m_templatesFlow = flow;
    m_diTemplates->setArguments(QVariantList{model()->HOSPITAL_KEY()});
    m_diTemplates->execute();
}

void ApptConfirmByCall::templatesArrived(int flow, strandkit::Task* task) {
    // A failed template answer ends the flow here, without a chooser.
    if (flow != m_flow || !isActive() || !ServerAnswer::succeeded(task->resultObject()))
        return;
    auto* templates = new toolkit::ArrayCollection(
        Record::from(task->resultObject()).value(QStringLiteral("Result")).toList(), this);
    QPointer<ApptConfirmByCall> self(this);
    Chooser::show(
        templates, QStringLiteral("Select Templated"),
        [self, flow, templates](toolkit::PopUpCloseEvent& event) {
            if (self)
                self->templateChosen(flow, event.data);
            templates->deleteLater();
        },
        QStringLiteral("Title"), -1);
}

void ApptConfirmByCall::templateChosen(int flow, const QVariant& choice) {
    if (flow != m_flow || !choice.isValid())
        return;
    const Record chosen = Record::from(Record::from(choice).value(QStringLiteral("item")));
    m_callFlow = flow;
    // The argument order is hospital, appointment, template, phone number. The row and number are
    // those of this flow, since both are written only by steps that belong to the current one.
    m_diCall->setArguments(QVariantList{model()->HOSPITAL_KEY(),
                                        Record::from(m_row).value(QStringLiteral("Id")),
                                        chosen.value(QStringLiteral("Id")), m_labelPhone});
    m_diCall->execute();
}

void ApptConfirmByCall::callAnswered(int flow, strandkit::Task* task) {
    if (flow != m_flow)
        return;
    const QVariant answer = task->resultObject();
    // A refusal shows the server's own message and keeps the screen open for another try, while
    // success shows its text and then leaves the screen.
    if (!ServerAnswer::succeeded(answer)) {
        Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                    QStringLiteral("Error"));
        return;
    }
    Alert::showThenLeave(this, CALLED_TEXT);
}
