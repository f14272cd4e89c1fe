/*
 * Lists the new clients with appointments and sends one of them a login on request. The base class
 * is given the query and the row factory; a row's button raises sendAccess, askToSend() asks for a
 * yes, and sendAccess() makes the call and reports how it went. The row's record passes through
 * these steps as it is, and accessRecord() turns it into the service's form just before the call.
 * The callbacks hold the view through a QPointer, because it may be gone when they run.
 */
#include "view/halverns/dailyoverview/newclient/NewClientView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/CodeWords.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/CallFailure.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "toolkit/Event.h"
#include "toolkit/Events.h"
#include "toolkit/PopUp.h"
#include "view/halverns/dailyoverview/newclient/NewClientRendererHost.h"
#include "vo/halverns/ClientAccessDto.h"

#include <QPointer>

NewClientView::NewClientView(QWidget* parent)
    : DatedAppointmentList(
          CodeWords::appointmentTool(QStringLiteral("appointmentnewclient")),
          bindOperation(ServiceLocator::getInstance()->dailyOverviewServices,
                        &DailyOverviewService::GetDailyAppointmentOnNewClient),
          [] { return new NewClientRendererHost; }, parent) {
    toolkit::Events::listen(list(), QStringLiteral("sendAccess"), [this](toolkit::Event& event) {
        event.stopPropagation();
        askToSend(event.data);
    });
}

// Copies the fields by name into the typed record the service takes. An unset value converts to 0,
// an empty text or false, so an incomplete row does not stop here.
QVariant NewClientView::accessRecord(const QVariant& value) {
    const Record row = Record::from(value);
    ClientAccessDto access;
    access.Id = row.value(QStringLiteral("Id")).toInt();
    access.PMId = row.value(QStringLiteral("PMId")).toInt();
    access.Title = row.value(QStringLiteral("Title")).toString();
    access.FirstName = row.value(QStringLiteral("FirstName")).toString();
    access.LastName = row.value(QStringLiteral("LastName")).toString();
    access.AccessName = row.value(QStringLiteral("AccessName")).toString();
    access.AccessKey = row.value(QStringLiteral("AccessKey")).toString();
    access.SentNotification = row.value(QStringLiteral("SentNotification")).toBool();
    return QVariant::fromValue(access);
}

void NewClientView::askToSend(const QVariant& row) {
    const Record client = Record::from(row);
    const QString text =
        QStringLiteral("Are you sure you want to send Halverns access to current user?\nName: "
                       "%1\nAccess: %2")
            .arg(client.value(QStringLiteral("ClientName")).toString(),
                 client.value(QStringLiteral("AccessName")).toString());
    QPointer<NewClientView> self(this);
    Alert::show(text, QStringLiteral("Confirmation"), Alert::YES | Alert::NO,
                [self, row](toolkit::PopUpCloseEvent& event) {
                    // Any answer but YES leaves the access unsent, and so does a view that was
                    // destroyed while the question was open.
                    if (self && event.data.toUInt() == Alert::YES)
                        self->sendAccess(row);
                });
}

void NewClientView::sendAccess(const QVariant& row) {
    ModelLocator* model = ModelLocator::getInstance();
    auto* call = new strandkit::DelegateInvoker(bindOperation(
        ServiceLocator::getInstance()->clientService, &HalvernClientService::SendHalvernsAccess));
    // m_calls holds the call until it ends. Both the completed and the faulted handler must
    // release it, or an ended call would stay held.
    m_calls.adopt(call);
    // The service takes a list of clients, so the single record is wrapped in a list of its own:
    // the arguments are the key and a list of one.
    call->setArguments(
        QVariantList{model->HOSPITAL_KEY(), QVariant(QVariantList{accessRecord(row)})});
    QPointer<NewClientView> self(this);
    call->subscribe(&strandkit::Task::completed, this, "sent", [self](strandkit::Task* source) {
        // The loader is hidden before the check of self, because it is not part of this view: with
        // the order reversed, it would stay up if the view closed during the call.
        LoaderMessage::hide();
        if (!self)
            return;
        self->m_calls.release(source);
        const QVariant answer = source->resultObject();
        // A completed call means just that an answer came. The server may still have refused, and
        // its own Message is then shown instead of the success text.
        if (!ServerAnswer::succeeded(answer)) {
            Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                        QStringLiteral("Error"));
            return;
        }
        Alert::show(tr("Halverns access sent successfully"), QStringLiteral("Information"));
    });
    call->subscribe(&strandkit::Task::faulted, this, "sentFault",
                    [self](strandkit::Task* source, const Fault& fault) {
                        LoaderMessage::hide();
                        if (!self)
                            return;
                        self->m_calls.release(source);
                        CallFailure::report(self, tr("Sending the Halverns access"),
                                            fault.message());
                    });
    // The loader goes up before the call starts, so that even an answer that comes at once finds
    // it there to hide. The handlers are subscribed earlier for the same reason.
    LoaderMessage::show();
    call->execute();
}
