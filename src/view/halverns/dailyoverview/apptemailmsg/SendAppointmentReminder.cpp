#include "view/halverns/dailyoverview/apptemailmsg/SendAppointmentReminder.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/PopUp.h"
#include "toolkit/ViewNavigator.h"
#include "helper/viewerbase/RetryButton.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "view/halverns/dailyoverview/apptsms/SendSMSView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

SendAppointmentReminder::SendAppointmentReminder(QWidget* parent)
    : toolkit::View(parent)
    , m_txtSubject(new QLineEdit(this))
    , m_cmbTemplate(new MultiSelectComponent(this))
    , m_txtMessage(new CustomTextArea(this))
    , m_btnSend(new QPushButton(tr("Send"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_templatesRetry(new RetryButton(this,
                                       [this] {
                                           setCurrentState(QStringLiteral("loading"));
                                           m_core->loadTemplates(QStringLiteral("Email"));
                                       }))
    , m_templates(new toolkit::ArrayCollection(this))
    , m_core(new MessageComposerCore(this))
    , m_diSend(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->notificationServices,
                        &NotificationService::SendAppointmentEmailConfirmation),
          this)) {
    setTitle(QStringLiteral("Send Appointment Reminder"));
    m_txtSubject->setObjectName(QStringLiteral("txtSubject"));
    m_cmbTemplate->setObjectName(QStringLiteral("cmbTemplate"));
    m_cmbTemplate->setLabelField(QStringLiteral("Title"));
    m_cmbTemplate->setDataProvider(m_templates);
    m_txtMessage->setObjectName(QStringLiteral("txtMessage"));
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_templatesRetry->setObjectName(QStringLiteral("btnRetryTemplates"));

    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("btnBack"));
    connect(back, &QPushButton::clicked, this, &SendAppointmentReminder::leave);
    setNavigationContent({back});
    connect(m_btnCancel, &QPushButton::clicked, this, &SendAppointmentReminder::leave);
    connect(m_btnSend, &QPushButton::clicked, this, &SendAppointmentReminder::send);
    connect(m_cmbTemplate, &MultiSelectComponent::change, this,
            &SendAppointmentReminder::templateChosen);
    connect(m_core, &MessageComposerCore::templatesArrived, this,
            &SendAppointmentReminder::templatesArrived);
    connect(m_core, &MessageComposerCore::templatesFailed, this, [this] {
        setCurrentState(QStringLiteral("default"));
        m_templatesRetry->failed(tr("The e-mail templates could not be loaded."), QString());
    });
    connect(m_core, &MessageComposerCore::recordsArrived, this, [this] {
        Record own = Record::from(data());
        own.set(QStringLiteral("pet"), m_core->pet());
        own.set(QStringLiteral("client"), m_core->client());
        own.set(QStringLiteral("hospital"), m_core->hospital());
        m_core->loadSignature();
    });
    connect(m_core, &MessageComposerCore::signatureArrived, this,
            &SendAppointmentReminder::signatureArrived);
    m_diSend->subscribe(&strandkit::Task::completed, this, &SendAppointmentReminder::sendAnswered);
    connect(m_diSend, &strandkit::Task::faulted, this, [this](strandkit::Task*, const Fault&) {
        setCurrentState(QStringLiteral("default"));
        m_btnSend->setEnabled(true);
    });

    auto* form = new QFormLayout;
    form->addRow(tr("Subject"), m_txtSubject);
    form->addRow(tr("Template"), m_cmbTemplate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSend);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_txtMessage, 1);
    column->addWidget(m_templatesRetry);
    column->addLayout(buttons);
}

QVariant SendAppointmentReminder::returnObject() const {
    return QVariantMap{{QStringLiteral("selectedFolder"), data()},
                       {QStringLiteral("isEdit"), m_sent}};
}

void SendAppointmentReminder::creationComplete() {
    m_txtSubject->setFocus();
    if (!Record::isRecord(data()))
        return;
    const Record row = Record::from(data());
    setCurrentState(QStringLiteral("loading"));
    m_txtSubject->setText(row.value(QStringLiteral("subject")).toString());
    m_txtMessage->setHtmlText(row.value(QStringLiteral("Message")).toString());
    m_core->loadTemplates(QStringLiteral("Email"));
    m_core->loadRecords(row.value(QStringLiteral("OwnerId")),
                        row.value(QStringLiteral("PatientId")));
}

void SendAppointmentReminder::templatesArrived(const QVariantList& templates) {
    setCurrentState(QStringLiteral("default"));
    m_templatesRetry->finished();
    m_templatesRetry->hide();
    m_templates->setSource(templates);
    if (!templates.isEmpty())
        m_cmbTemplate->setSelectedIndex(0);
}

void SendAppointmentReminder::templateChosen(const QVariant& entry) {
    const MessageComposerCore::Placeholders table =
        MessageComposerCore::recordPlaceholders(m_core->pet(), m_core->client(),
                                                m_core->hospital()) +
        SendSMSView::appointmentPlaceholders(data());
    m_txtMessage->clear();
    m_txtMessage->setHtmlText(
        MessageComposerCore::fill(Record::from(entry).value(QStringLiteral("Template")).toString(),
                                  table) +
        m_signature);
}

void SendAppointmentReminder::signatureArrived(const QString& signature) {
    m_signature = signature;
    if (!signature.isEmpty())
        m_txtMessage->setHtmlText(m_txtMessage->htmlText() + signature);
}

void SendAppointmentReminder::send() {
    if (!m_btnSend->isEnabled())
        return;
    ModelLocator* model = ModelLocator::getInstance();
    const Record row = Record::from(data());
    setCurrentState(QStringLiteral("loading"));
    m_btnSend->setEnabled(false);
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
        m_btnSend->setEnabled(true);
        Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                    QStringLiteral("Error"));
        return;
    }
    m_sent = true;
    MessageComposerCore::announceSent(this, SENT_TEXT);
}

void SendAppointmentReminder::leave() {
    if (navigator())
        navigator()->popView();
}
