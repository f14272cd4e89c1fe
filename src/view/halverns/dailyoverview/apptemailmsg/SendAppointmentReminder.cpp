/*
 * Lets the user edit and send one appointment's reminder, with MessageComposerCore supplying the
 * template, message and button widgets and the loading behind them. The appointment record in
 * data() arrives with its subject and message already filled in. Once the core's records arrive
 * they are put on that record, and only then is the signature loaded and appended. Sending locks
 * the button until the server refuses or the call fails, and m_sent tells the calling screen how
 * it ended.
 */
#include "view/halverns/dailyoverview/apptemailmsg/SendAppointmentReminder.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The template, message and button pointers are taken from m_core, so m_core must stay declared
// before them in the class: members are initialised in declaration order, whatever the order
// written here.
SendAppointmentReminder::SendAppointmentReminder(QWidget* parent)
    : toolkit::View(parent)
    , m_txtSubject(new QLineEdit(this))
    , m_core(new MessageComposerCore(
          this, {QStringLiteral("Email"), tr("The email templates could not be loaded.")}))
    , m_cmbTemplate(m_core->templateField())
    , m_txtMessage(m_core->messageField())
    , m_btnSend(m_core->sendButton())
    , m_diSend(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->notificationServices,
                        &NotificationService::SendAppointmentEmailConfirmation),
          this)) {
    setTitle(tr("Send Appointment Reminder"));
    m_txtSubject->setObjectName(QStringLiteral("txtSubject"));
    connect(m_btnSend, &QPushButton::clicked, this, &SendAppointmentReminder::send);
    connect(m_cmbTemplate, &MultiSelectComponent::change, this,
            &SendAppointmentReminder::templateChosen);
    connect(m_core, &MessageComposerCore::templatesArrived, m_core,
            &MessageComposerCore::showTemplates);
    // The signature is requested only after the records are on data(), because signatureArrived
    // fills its placeholders from there.
    connect(m_core, &MessageComposerCore::recordsArrived, this, [this] {
        m_core->putRecordsOn(data());
        m_core->loadSignature();
    });
    connect(m_core, &MessageComposerCore::signatureArrived, this,
            &SendAppointmentReminder::signatureArrived);
    m_diSend->subscribe(&strandkit::Task::completed, this, &SendAppointmentReminder::sendAnswered);
    // A lost connection may come after the server sent the mail: the fault's own words say
    // whether the result is unknown, so that the member checks before sending again.
    connect(m_diSend, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault& fault) {
                // The button was disabled by send, so a fault has to enable it again or the user
                // could not retry.
                setCurrentState(QStringLiteral("default"));
                m_btnSend->setEnabled(true);
                CallFailure::report(this, tr("Sending the reminder failed."), fault.message());
            });

    auto* form = new QFormLayout;
    form->addRow(tr("Subject"), m_txtSubject);
    form->addRow(tr("Template"), m_cmbTemplate);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_txtMessage, 1);
    column->addWidget(m_core->templatesRetry());
    column->addLayout(m_core->buttonRow());
}

QVariant SendAppointmentReminder::returnObject() const {
    // The appointment goes back whether or not it was sent, so the receiver has to look at isEdit
    // before acting on it.
    return QVariantMap{{QStringLiteral("selectedFolder"), data()},
                       {QStringLiteral("isEdit"), m_sent}};
}

void SendAppointmentReminder::creationComplete() {
    m_txtSubject->setFocus();
    // Without an appointment record the form stays empty and nothing is loaded.
    if (!Record::isRecord(data()))
        return;
    const Record row = Record::from(data());
    setCurrentState(QStringLiteral("loading"));
    m_txtSubject->setText(row.value(QStringLiteral("subject")).toString());
    // This text was already filled by the list, so it is shown as it is, without another fill.
    m_txtMessage->setHtmlText(row.value(QStringLiteral("Message")).toString());
    m_core->loadTemplates();
    m_core->loadRecords(row.value(QStringLiteral("OwnerId")),
                        row.value(QStringLiteral("PatientId")));
}

void SendAppointmentReminder::templateChosen(const QVariant& entry) {
    // Choosing a template replaces the whole message, including what the user has typed. The
    // signature is joined on before filling, so its placeholders are filled as well.
    m_txtMessage->clear();
    m_txtMessage->setHtmlText(m_core->fillTemplate(
        Record::from(entry).value(QStringLiteral("Template")).toString() + m_signature, data()));
    m_core->tellUnfilled(data());
}

void SendAppointmentReminder::signatureArrived(const QString& signature) {
    // The unfilled signature is kept for later template choices. If template T is chosen before
    // signature S arrives, the message is T and then becomes T followed by S; chosen afterwards,
    // it has both at once.
    m_signature = signature;
    if (!signature.isEmpty())
        m_txtMessage->setHtmlText(m_txtMessage->htmlText() +
                                  m_core->fillTemplate(signature, data()));
}

void SendAppointmentReminder::send() {
    // The enabled check also stops a second send while the first is still under way, since the
    // button stays disabled until that one fails.
    if (!m_btnSend->isEnabled() || !m_core->readyToSend(data()))
        return;
    ModelLocator* model = ModelLocator::getInstance();
    const Record row = Record::from(data());
    setCurrentState(QStringLiteral("loading"));
    m_btnSend->setEnabled(false);
    // The message is cleaned at this point, from the text as last edited. Without user data the
    // member id goes out as 0.
    m_diSend->setArguments(QVariantList{
        row.value(QStringLiteral("Id")), row.value(QStringLiteral("OwnerId")),
        MessageComposerCore::cleanMail(m_txtMessage->htmlText()),
        model->USER_DATA() ? model->USER_DATA()->MemberId() : 0u, model->HOSPITAL_KEY()});
    m_diSend->execute();
}

void SendAppointmentReminder::sendAnswered(strandkit::Task* task) {
    setCurrentState(QStringLiteral("default"));
    const QVariant answer = task->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        // Only a refusal unlocks the button; after a success it stays disabled, so the same
        // reminder can't be sent twice from this screen.
        m_btnSend->setEnabled(true);
        Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                    QStringLiteral("Error"));
        return;
    }
    // Set before the announcement, because returnObject reports this flag when the screen is left.
    m_sent = true;
    MessageComposerCore::announceSent(this, SENT_TEXT);
}
