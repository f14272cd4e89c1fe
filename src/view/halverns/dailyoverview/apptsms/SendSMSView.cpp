/*
 * Composes a text message, sends it and then records it, the last two as separate steps.
 * creationComplete fills the fields from the pushed object and starts loading templates and
 * records, whose answers come back as signals of m_core. send passes the finished text to
 * m_provider; providerSent keeps the returned id in m_sid and calls record, and recorded handles
 * the server's answer. Once m_sid holds an id, send refuses to run and only the recording can be
 * repeated.
 */
#include "view/halverns/dailyoverview/apptsms/SendSMSView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SmsProviderRequest.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "view/halverns/dailyoverview/AppointmentRow.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Wraps a title in a record, because m_cmbPlacement takes its labels from the Title field of its
// entries.
QVariant titled(const QString& title) {
    return QVariant::fromValue(Record::fromMap({{QStringLiteral("Title"), title}}));
}
} // namespace

// The template field, message field and send button are obtained from m_core, so m_core has to be
// initialized before them. C++ initializes members in the order of their declaration in the class,
// not of this list, so m_core must also stay declared ahead of those three.
SendSMSView::SendSMSView(QWidget* parent)
    : toolkit::View(parent)
    , m_txtFrom(new QLineEdit(this))
    , m_txtTo(new QLineEdit(this))
    , m_txtSender(new QLineEdit(this))
    , m_cmbPlacement(new MultiSelectComponent(this))
    , m_core(new MessageComposerCore(
          this, {QStringLiteral("SMS"), tr("The text message templates could not be loaded.")}))
    , m_cmbTemplate(m_core->templateField())
    , m_txtMessage(m_core->messageField())
    , m_btnSend(m_core->sendButton())
    , m_recordRetry(new RetryButton(this, [this] { record(); }))
    , m_placements(
          new toolkit::ArrayCollection(QVariantList{titled(QStringLiteral("After Message")),
                                                    titled(QStringLiteral("Before Message"))},
                                       this))
    , m_provider(new SmsProviderRequest(this))
    , m_diRecord(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->twillioMessagesServices,
                        &TwillioMessagesServices::SendTwilioMessage),
          this)) {
    setTitle(tr("Send SMS"));
    m_txtFrom->setObjectName(QStringLiteral("txtFrom"));
    m_txtTo->setObjectName(QStringLiteral("txtTo"));
    m_txtSender->setObjectName(QStringLiteral("txtSenderName"));
    m_cmbPlacement->setObjectName(QStringLiteral("cmbPlacement"));
    m_recordRetry->setObjectName(QStringLiteral("btnRetryRecord"));
    m_recordRetry->setText(tr("Record the sent message"));
    m_cmbPlacement->setLabelField(QStringLiteral("Title"));
    m_cmbPlacement->setDataProvider(m_placements);
    m_txtFrom->setText(ModelLocator::getInstance()->TwilioSMSNumber());
    const int placement = ModelLocator::getInstance()->TwilioSMSSenderPlacement();
    // The order of m_placements carries meaning: index 0 puts the name after the message and index
    // 1 before it, as bodyOf expects. A stored placement other than 1, such as 2 or -1, selects
    // index 0.
    m_cmbPlacement->setSelectedIndex(placement == 1 ? 1 : 0);

    connect(m_btnSend, &QPushButton::clicked, this, &SendSMSView::send);
    connect(m_cmbTemplate, &MultiSelectComponent::change, this, &SendSMSView::templateChosen);
    connect(m_core, &MessageComposerCore::templatesArrived, this, &SendSMSView::templatesArrived);
    connect(m_core, &MessageComposerCore::recordsArrived, this, &SendSMSView::recordsArrived);
    connect(m_provider, &SmsProviderRequest::sent, this, &SendSMSView::providerSent);
    connect(m_provider, &SmsProviderRequest::failed, this, &SendSMSView::providerFailed);
    m_diRecord->subscribe(&strandkit::Task::completed, this, &SendSMSView::recorded);
    // A call that faults brings no answer for recorded to judge, so it offers the retry button
    // from here.
    connect(m_diRecord, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault& fault) {
                m_recordRetry->failed(
                    tr("The text message was sent, but it could not be recorded."), fault);
            });

    auto* form = new QFormLayout;
    form->addRow(tr("From"), m_txtFrom);
    form->addRow(tr("To"), m_txtTo);
    form->addRow(tr("Sender name"), m_txtSender);
    form->addRow(tr("Place the sender name"), m_cmbPlacement);
    form->addRow(tr("Template"), m_cmbTemplate);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_txtMessage, 1);
    column->addWidget(m_core->templatesRetry());
    column->addWidget(m_recordRetry);
    column->addLayout(m_core->buttonRow());
}

void SendSMSView::creationComplete() {
    Record own = Record::from(data());
    own.set(QStringLiteral("reqRefresh"), QStringLiteral("noRefresh"));
    // This comes before the check below, so the screen hands its object back even when that object
    // is not a record and nothing gets filled in.
    setReturnObject(data());
    if (!Record::isRecord(data()))
        return;
    const QVariant appointment = own.value(QStringLiteral("appointment"));
    m_txtTo->setText(AppointmentRowComponent::phoneText(appointment));
    // Set as plain text, so characters such as "<" in the prepared message appear as written.
    m_txtMessage->setPlainText(own.value(QStringLiteral("Message")).toString());
    setCurrentState(QStringLiteral("loading"));
    m_core->loadTemplates();
    const Record row = Record::from(appointment);
    m_core->loadRecords(row.value(QStringLiteral("OwnerId")),
                        row.value(QStringLiteral("PatientId")));
}

// Puts an entry of its own ahead of the loaded templates, so index 0 stands for the message the
// screen was opened with. templateChosen relies on that position, which is why this entry's
// Template can stay empty.
void SendSMSView::templatesArrived(const QVariantList& templates) {
    Record standard;
    standard.set(QStringLiteral("Title"), QStringLiteral("Default Template"));
    standard.set(QStringLiteral("IsDefault"), true);
    standard.set(QStringLiteral("Template"), QString());
    m_core->showTemplates(QVariantList{QVariant::fromValue(standard)} + templates);
}

void SendSMSView::recordsArrived() {
    m_core->putRecordsOn(data());
}

// Replaces the message with the chosen entry's text, including anything typed so far. Entry 0
// takes the pushed Message and the others their own Template, and either source goes through
// fillTemplate with the appointment. The Message is escaped first because setHtmlText parses
// markup: a "<" in it is then shown and not taken for the start of a tag.
void SendSMSView::templateChosen(const QVariant& entry) {
    const Record own = Record::from(data());
    const int index = m_cmbTemplate->selectedIndex();
    // The list's own message is text; a template is markup.
    const QString source = index == 0
                               ? own.value(QStringLiteral("Message")).toString().toHtmlEscaped()
                               : Record::from(entry).value(QStringLiteral("Template")).toString();
    m_txtMessage->clear();
    m_txtMessage->setHtmlText(
        m_core->fillTemplate(source, own.value(QStringLiteral("appointment"))));
    m_core->tellUnfilled(own.value(QStringLiteral("appointment")));
}

// No blank is added between the parts: "See you at 9" with sender "Front Desk" gives "See you at
// 9[Front Desk]" at placement 0 and "[Front Desk]See you at 9" at 1. An empty sender leaves the
// message unchanged, without empty brackets.
QString SendSMSView::bodyOf(const QString& message, const QString& senderName, int placement) {
    const QString mark = senderName.isEmpty() ? QString() : QLatin1Char('[') + senderName + ']';
    return placement == 0 ? message + mark : mark + message;
}

void SendSMSView::send() {
    // Two states block a send: a request still running, and an id already received, which means
    // that the message has gone out and only its recording may be open.
    if (m_provider->isRunning() || !m_sid.isEmpty())
        return;
    if (!m_core->readyToSend(Record::from(data()).value(QStringLiteral("appointment"))))
        return;
    // Switched off before the request starts, so a second click cannot begin another.
    // providerFailed switches it on again; providerSent does not.
    m_btnSend->setEnabled(false);
    // toPlainText drops the formatting a template may have brought along, so the body holds
    // characters only.
    const SmsProviderRequest::Message message{
        m_txtFrom->text(), m_txtTo->text(),
        bodyOf(m_txtMessage->toPlainText(), m_txtSender->text(), m_cmbPlacement->selectedIndex())};
    if (m_provider->send(message))
        setCurrentState(QStringLiteral("loading"));
}

// The id is stored before the recording starts, because record sends it and a later retry needs
// the same one.
void SendSMSView::providerSent(const QString& sid) {
    m_sid = sid;
    record();
}

// m_sid is not set on this path, so with the button enabled the user can send again.
void SendSMSView::providerFailed(const QString& reason) {
    setCurrentState(QStringLiteral("default"));
    m_btnSend->setEnabled(true);
    Alert::show(reason, QStringLiteral("Information"));
}

// Runs after a successful send and again from the retry button. It reads m_sid each time, so a
// repeat records the same message and sends no new one.
void SendSMSView::record() {
    ModelLocator* model = ModelLocator::getInstance();
    setCurrentState(QStringLiteral("loading"));
    m_recordRetry->hide();
    // Without user data the member id is sent as 0.
    m_diRecord->setArguments(QVariantList{
        model->HOSPITAL_KEY(), model->USER_DATA() ? model->USER_DATA()->MemberId() : 0u, m_sid});
    m_diRecord->execute();
}

void SendSMSView::recorded(strandkit::Task* task) {
    setCurrentState(QStringLiteral("default"));
    const QVariant answer = task->resultObject();
    // The call can complete and still be refused by the server. The retry button then gets the
    // server's Message as the reason, and m_sid is kept for the next attempt.
    if (!ServerAnswer::succeeded(answer)) {
        m_recordRetry->failed(tr("The text message was sent, but it could not be recorded."),
                              Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    m_recordRetry->finished();
    // Reached only once the recording has succeeded, so success is not announced while a retry is
    // still on offer.
    MessageComposerCore::announceSent(this, SENT_TEXT);
}
