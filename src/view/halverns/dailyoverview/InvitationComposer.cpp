/*
 * Drives an invitation from the opening record to the server's answer. creationComplete fills the
 * form and starts the template, record and survey calls; Send then runs two calls in a row, first
 * the client's access, then the mode's own sendCall with the cleaned message. Derived classes
 * supply the records, the client id, their checks and the send call through virtual methods, while
 * MessageComposerCore holds the message field, the templates and the filling of placeholders.
 * m_survey, set from the opening record, decides the template kind and whether a survey must be
 * chosen.
 */
#include "view/halverns/dailyoverview/InvitationComposer.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/HTMLClean.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/component/combobox/MultiSelectComboBox.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "vo/halverns/PaginationVo.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
bool isSet(const QVariant& value) {
    return value.isValid() && !value.isNull();
}
} // namespace

InvitationComposer::InvitationComposer(QWidget* parent)
    : toolkit::View(parent)
    , m_header(new QWidget(this))
    , m_txtSubject(new QLineEdit(this))
    , m_txtEmail(new QLineEdit(this))
    , m_core(new MessageComposerCore(
          this, {QStringLiteral("Survey"), tr("The message templates could not be loaded."),
                 QStringLiteral("cmbTemplates"), QStringLiteral("rteMessage")}))
    , m_cmbSurvey(new MultiSelectComboBox(this))
    , m_surveys(new toolkit::ArrayCollection(this))
    , m_diSurveys(new strandkit::DelegateInvoker(
          bindOperation(ServiceLocator::getInstance()->bsSurveyClient,
                        &SurveyClientServices::GetSurvey),
          this))
    , m_diAccess(
          new strandkit::DelegateInvoker(bindOperation(ServiceLocator::getInstance()->clientService,
                                                       &HalvernClientService::GetClientAccessByID),
                                         this)) {
    setTitle(tr("Send Survey"));
    m_txtSubject->setObjectName(QStringLiteral("txtSubject"));
    m_txtEmail->setObjectName(QStringLiteral("txtEmail"));
    m_cmbSurvey->setObjectName(QStringLiteral("cmbSurvey"));
    m_cmbSurvey->setLabelField(QStringLiteral("Title"));
    m_cmbSurvey->setDataProvider(m_surveys);
    m_core->sendButton()->setObjectName(QStringLiteral("btnSend"));

    connect(m_core->sendButton(), &QPushButton::clicked, this, &InvitationComposer::send);
    connect(m_core->templateField(), &MultiSelectComponent::change, this,
            [this](const QVariant& entry) { templateChosen(entry); });
    connect(m_core, &MessageComposerCore::templatesArrived, m_core,
            &MessageComposerCore::showTemplates);
    // The records go onto data() before the hook runs, so a derived recordsLoaded finds pet,
    // client and hospital there.
    connect(m_core, &MessageComposerCore::recordsArrived, this, [this] {
        m_core->putRecordsOn(data());
        recordsLoaded();
    });
    m_diSurveys->subscribe(&strandkit::Task::completed, this, &InvitationComposer::surveysArrived);
    m_diAccess->subscribe(&strandkit::Task::completed, this, &InvitationComposer::accessArrived);
    connect(m_diAccess, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault&) { sendFailed(); });

    auto* header = new QVBoxLayout(m_header);
    header->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    form->addRow(tr("Subject"), m_txtSubject);
    form->addRow(tr("Email"), m_txtEmail);
    form->addRow(tr("Template"), m_core->templateField());
    form->addRow(tr("Surveys"), m_cmbSurvey);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_header);
    column->addLayout(form);
    column->addWidget(m_core->messageField(), 1);
    column->addWidget(m_core->templatesRetry());
    column->addLayout(m_core->buttonRow());
}

void InvitationComposer::addHeader(QWidget* widget) {
    m_header->layout()->addWidget(widget);
}

void InvitationComposer::creationComplete() {
    if (Record::isRecord(data())) {
        const Record row = Record::from(data());
        setCurrentState(QStringLiteral("loading"));
        const QVariant mode = row.value(QStringLiteral("isSendSurvey"));
        // A record without isSendSurvey, or with null in it, opens as a survey; only a value that
        // converts to false opens a review.
        m_survey = isSet(mode) ? mode.toBool() : true;
        setTitle(m_survey ? QStringLiteral("Send Survey") : QStringLiteral("Send Review"));
        m_cmbSurvey->setEnabled(m_survey);
        m_txtSubject->setText(row.value(QStringLiteral("subject")).toString());
        m_txtEmail->setText(row.value(QStringLiteral("Email")).toString());
        const QString message = row.value(QStringLiteral("Message")).toString();
        if (!message.isEmpty())
            m_core->messageField()->setHtmlText(message);
        // The type has to be set before loadTemplates, which puts it into the arguments of the
        // call.
        m_core->setTemplateType(m_survey ? QStringLiteral("Survey") : QStringLiteral("Review"));
        m_core->loadTemplates();
        openRecords(data());
        PaginationVo page;
        // Surveys are asked for once, as page 1 of up to 1000; nothing here requests a second
        // page.
        page.PageIndex = 1;
        page.PageSize = 1000;
        m_diSurveys->setArguments(
            QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), QVariant::fromValue(page)});
        m_diSurveys->execute();
    }
    m_txtSubject->setFocus();
}

// Unpublished surveys and entries that are no records are left out. After a refusal the surveys
// already in the field stay, since setSource is not reached.
void InvitationComposer::surveysArrived(strandkit::Task* task) {
    setCurrentState(QStringLiteral("default"));
    if (!ServerAnswer::succeeded(task->resultObject()))
        return; // reported as the screen's failed call
    QVariantList published;
    const QVariant result = Record::from(task->resultObject()).value(QStringLiteral("Result"));
    for (const QVariant& survey : result.toList())
        if (Record::isRecord(survey) &&
            Record::from(survey).value(QStringLiteral("IsPublished")).toBool())
            published << survey;
    m_surveys->setSource(published);
}

// Clears first, so a template without text leaves an empty message rather than the previous
// template's. Placeholders that could not be filled are then reported, unless the records are
// still loading.
void InvitationComposer::showFilled(const QString& html) {
    CustomTextArea* field = m_core->messageField();
    field->clear();
    if (!html.isEmpty())
        field->setHtmlText(html);
    m_core->tellUnfilled(data());
}

// Gives an invalid QVariant when nothing is selected or the index lies past the list, for example
// index 0 on an empty list.
QVariant InvitationComposer::chosenTemplate() const {
    const int index = m_core->templateField()->selectedIndex();
    if (index < 0 || index >= m_core->templateList()->length())
        return {};
    return m_core->templateList()->getItemAt(index);
}

QVariantList InvitationComposer::chosenSurveys() const {
    // In the order of the survey list.
    const QVariantList chosen = m_cmbSurvey->selectedItems();
    // Selected items are matched to list rows by record equality. With rows A, B, C and C, A
    // selected, the result is A, C; the break keeps a row from being added twice, and an item no
    // longer in the list is dropped.
    QVariantList ordered;
    for (const QVariant& survey : m_surveys->sourceRows())
        for (const QVariant& item : chosen)
            if (Record::from(item) == Record::from(survey)) {
                ordered << survey;
                break;
            }
    return ordered;
}

void InvitationComposer::send() {
    if (!m_core->sendButton()->isEnabled())
        return;
    if (m_survey && chosenSurveys().isEmpty()) {
        Alert::show(NO_SURVEY_TEXT, QStringLiteral("Information"));
        return;
    }
    // The derived check goes first: when it says no, the core neither fills the message nor shows
    // its own alert. The core's check writes filled placeholders back into the field, which
    // accessArrived reads later.
    if (!readyToSend() || !m_core->readyToSend(data()))
        return;
    setCurrentState(QStringLiteral("loading"));
    m_core->sendButton()->setEnabled(false);
    m_diAccess->setArguments(
        QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), accessClientId()});
    m_diAccess->execute();
}

void InvitationComposer::accessArrived(strandkit::Task* task) {
    setCurrentState(QStringLiteral("default"));
    const QVariant answer = task->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        sendFailed(); // reported as the screen's failed call
        return;
    }
    const QVariant access = Record::from(answer).value(QStringLiteral("Result"));
    // Only a survey needs the access record, since its links carry it; a review goes on to
    // sendCall without one.
    if (m_survey && !Record::isRecord(access)) {
        // The alert can outlast the screen, so the handler holds a QPointer and checks it before
        // closing the view.
        QPointer<InvitationComposer> self(this);
        Alert::show(NO_ACCESS_TEXT, QStringLiteral("Information"), Alert::OK,
                    [self](toolkit::PopUpCloseEvent&) {
                        if (self && self->navigator())
                            self->navigator()->popView();
                    });
        return;
    }
    setCurrentState(QStringLiteral("loading"));
    CustomTextArea* field = m_core->messageField();
    // Cleaning comes before the links, so the markup from surveyLinks does not pass through
    // betterFormatHTML or the decoding; only wellformatHtmlText runs over it. An empty field gives
    // an empty text instead of its htmlText.
    QString message = MessageComposerCore::cleanInvitation(
        field->isEmpty() ? QString() : field->htmlText(), decodesReferences());
    if (m_survey) {
        message = MessageComposerCore::putSurveyLinks(
            message, MessageComposerCore::surveyLinks(access, chosenSurveys()));
        message = HTMLClean::wellformatHtmlText(message);
    }
    strandkit::DelegateInvoker* call = sendCall(m_txtSubject->text(), message);
    call->subscribe(&strandkit::Task::completed, this, &InvitationComposer::sendAnswered);
    // The fault's own words: after a lost connection the invitation may have gone out.
    call->subscribe(&strandkit::Task::faulted, this, "sendFailed",
                    [this](strandkit::Task*, const Fault& fault) {
                        sendFailed();
                        CallFailure::report(this, tr("Sending the invitation failed."),
                                            fault.message());
                    });
    call->execute();
}

void InvitationComposer::sendAnswered(strandkit::Task* task) {
    setCurrentState(QStringLiteral("default"));
    const QVariant answer = task->resultObject();
    // A refusal arrives as a completed call, not as a fault, so it is told apart here; the message
    // comes from the server's record and Send is enabled for another try.
    if (!ServerAnswer::succeeded(answer)) {
        m_core->sendButton()->setEnabled(true);
        Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                    QStringLiteral("Error"));
        return;
    }
    sent();
    MessageComposerCore::announceSent(this, sentText());
}

// Shared by a faulted access call, a refused access answer and a faulted send. It only frees the
// form; telling the user is left to the caller or to the failed call's own report.
void InvitationComposer::sendFailed() {
    setCurrentState(QStringLiteral("default"));
    m_core->sendButton()->setEnabled(true);
}
