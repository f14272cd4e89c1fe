/*
 * Runs the form for writing a client mail, from loading its data to the server's answer. Opening
 * it starts two lines of requests: the client list by itself, and the templates, whose answer asks
 * for the hospital record, whose answer asks for the signature settings. Picking a client fetches
 * the client's details and then the patient, and a record that arrives may refill the chosen
 * template. These records are kept in m_petDetailInfo, data(), m_hospital and m_signature and
 * handed to KindpostFilling. Sending goes through send, sendChecked and sendAnswered, with
 * m_sending keeping a second send out meanwhile.
 */
#include "view/halverns/clientmessage/SentKindpost.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/converter/ConverterRows.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/ActionBar.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/CallLater.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewStates.h"
#include "view/halverns/clientmessage/KindpostFilling.h"
#include "view/halverns/clientmessage/search/SearchClientList.h"
#include "view/halverns/dailyoverview/MessageComposerCore.h"
#include "vo/halverns/KindpostParamVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Takes the payload out of an answer without judging it; the callers test ServerAnswer::succeeded
// themselves.
QVariant resultOf(strandkit::Task* task) {
    return Record::from(task->resultObject()).value(QStringLiteral("Result"));
}

const auto field = &KindpostMessage::field;
const auto isSet = &KindpostMessage::isSet;

// Empty when no user record is loaded, so a request can still be built.
QString userName() {
    const ModelLocator* model = ModelLocator::getInstance();
    return model->USER_DATA() ? model->USER_DATA()->Username() : QString();
}

// A row is a widget of its own so that hiding it takes its label and fields away together.
QWidget* row(const char* name, QWidget* parent) {
    auto* container = new QWidget(parent);
    container->setObjectName(QString::fromLatin1(name));
    return container;
}
} // namespace

SentKindpost::SentKindpost(QWidget* parent)
    : toolkit::View(parent)
    , m_contClient(row("contClient", this))
    , m_cmbClient(new MultiSelectComponent(m_contClient))
    , m_txtSearch(new QLineEdit(m_contClient))
    , m_btnFind(new QPushButton(tr("Find"), m_contClient))
    , m_contEmail(row("contEmail", this))
    , m_lEmail(new QLabel(tr("To:"), m_contEmail))
    , m_txtEmail(new QLineEdit(m_contEmail))
    , m_contTemplate(row("contTemplate", this))
    , m_cmbTemplates(new MultiSelectComponent(m_contTemplate))
    , m_txtSubject(new QLineEdit(this))
    , m_rteMessage(new CustomTextArea(this))
    , m_btnDraft(new QPushButton(tr("Save as Draft"), this))
    , m_btnSend(new QPushButton(tr("Send"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_busy(new QLabel(tr("Please wait…"), this))
    , m_retry(new RetryButton(this,
                              [this] {
                                  // Empty until a load has failed, and calling an empty
                                  // std::function would throw.
                                  if (m_failedLoad)
                                      m_failedLoad();
                              }))
    , m_clients(new toolkit::ArrayCollection(this))
    , m_templates(new toolkit::ArrayCollection(this)) {
    setTitle(tr("Send Kindpost"));
    setTabBarVisible(true);
    ServiceLocator* services = ServiceLocator::getInstance();
    auto* mail = services->messageClient;
    auto* tools = services->applicationToolServices;
    // The invokers belong to the screen, so that a failure no handler reports is told for it.
    m_diClients = new strandkit::DelegateInvoker(
        bindOperation(services->clientService, &HalvernClientService::GetClientListByHospital),
        this);
    m_diTemplates = new strandkit::DelegateInvoker(
        bindOperation(mail, &SurveyBackendMessageServices::GetMessageTemplatesByType), this);
    m_diHospital = new strandkit::DelegateInvoker(
        bindOperation(tools, &ApplicationToolService::GetHospitalInformation), this);
    m_diSettings = new strandkit::DelegateInvoker(
        bindOperation(tools, &ApplicationToolService::GetSpecificSiteConfiguration), this);
    m_diClientDetail = new strandkit::DelegateInvoker(
        bindOperation(services->clientInfoServices, &ClientService::GetClientDetail), this);
    m_diPatient = new strandkit::DelegateInvoker(
        bindOperation(services->petInfoServices, &PetService::GetPetById), this);
    m_diSend = new strandkit::DelegateInvoker(
        bindOperation(mail, &SurveyBackendMessageServices::SendKindpost), this);

    // An answer that arrives may still be a refusal, so each handler checks for success; the
    // faulted signal below covers calls that brought no answer.
    m_diClients->subscribe(&strandkit::Task::completed, this, &SentKindpost::clientsArrived);
    m_diTemplates->subscribe(&strandkit::Task::completed, this, &SentKindpost::templatesArrived);
    m_diHospital->subscribe(&strandkit::Task::completed, this, &SentKindpost::hospitalArrived);
    m_diSettings->subscribe(&strandkit::Task::completed, this, &SentKindpost::settingsArrived);
    m_diClientDetail->subscribe(&strandkit::Task::completed, this,
                                &SentKindpost::clientDetailArrived);
    m_diPatient->subscribe(&strandkit::Task::completed, this, &SentKindpost::patientArrived);
    m_diSend->subscribe(&strandkit::Task::completed, this, &SentKindpost::sendAnswered);
    // Pairs each load with the way to run it again. The template type is read back from position 1
    // of the arguments loadTemplates stored; the client and patient calls repeat with the
    // arguments still on their invokers, since their ids came from an earlier choice.
    const QList<QPair<strandkit::DelegateInvoker*, std::function<void()>>> loads{
        {m_diClients, [this] { loadClients(); }},
        {m_diTemplates, [this] { loadTemplates(m_diTemplates->arguments().toList().value(1)); }},
        {m_diHospital, [this] { loadHospital(); }},
        {m_diSettings, [this] { loadSettings(); }},
        {m_diClientDetail, [this] { m_diClientDetail->execute(); }},
        {m_diPatient, [this] { m_diPatient->execute(); }}};
    // The init capture copies the function out of the structured binding, so it outlives this
    // local list.
    for (const auto& [invoker, again] : loads)
        connect(invoker, &strandkit::Task::faulted, this,
                [this, again = again](strandkit::Task*, const Fault& fault) {
                    loadFailed(tr("Loading the mail's data"), fault.message(), again);
                });
    connect(m_diSend, &strandkit::Task::faulted, this, [this](strandkit::Task*, const Fault&) {
        // The shared call watcher says what failed; the form stays as typed for another try.
        m_sending = false;
        // Comes after m_sending is cleared, because setBusy enables the send buttons from that
        // flag.
        setBusy(false);
    });

    m_cmbClient->setObjectName(QStringLiteral("cmbClient"));
    m_cmbClient->setLabelField(QStringLiteral("ClientName"));
    m_cmbClient->setPrompt(tr("Select client"));
    m_cmbClient->setDataProvider(m_clients);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setPlaceholderText(tr("Search client"));
    m_btnFind->setObjectName(QStringLiteral("btnFind"));
    m_lEmail->setObjectName(QStringLiteral("lEmail"));
    m_txtEmail->setObjectName(QStringLiteral("txtEmail"));
    m_txtEmail->setAccessibleName(tr("Email"));
    m_cmbTemplates->setObjectName(QStringLiteral("cmbTemplates"));
    m_cmbTemplates->setLabelField(QStringLiteral("Title"));
    m_cmbTemplates->setPrompt(tr("Select template"));
    m_cmbTemplates->setDataProvider(m_templates);
    m_txtSubject->setObjectName(QStringLiteral("txtSubject"));
    m_txtSubject->setPlaceholderText(tr("Subject"));
    m_rteMessage->setObjectName(QStringLiteral("rteMessage"));
    m_rteMessage->setAccessibleName(tr("Message"));
    m_rteMessage->promptext = tr("Write your message");
    m_btnDraft->setObjectName(QStringLiteral("btnDraft"));
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    m_busy->setAlignment(Qt::AlignCenter);
    m_retry->setObjectName(QStringLiteral("btnRetryLoad"));

    QToolButton* back = toolkit::ActionBar::makeBackButton(this);
    connect(back, &QToolButton::clicked, this, &SentKindpost::leave);
    setNavigationContent({back});
    connect(m_btnCancel, &QPushButton::clicked, this, &SentKindpost::leave);
    connect(m_btnSend, &QPushButton::clicked, this, [this] { send(false); });
    connect(m_btnDraft, &QPushButton::clicked, this, [this] { send(true); });
    connect(m_btnFind, &QPushButton::clicked, this, &SentKindpost::findClient);
    connect(m_txtSearch, &QLineEdit::returnPressed, this, &SentKindpost::findClient);
    connect(m_cmbClient, &MultiSelectComponent::change, this, &SentKindpost::clientPicked);
    connect(m_cmbTemplates, &MultiSelectComponent::change, this, &SentKindpost::templateChosen);

    auto* clientRow = new QHBoxLayout(m_contClient);
    clientRow->setContentsMargins(0, 0, 0, 0);
    clientRow->addWidget(m_cmbClient, 3);
    clientRow->addWidget(m_txtSearch, 2);
    clientRow->addWidget(m_btnFind);
    auto* emailRow = new QHBoxLayout(m_contEmail);
    emailRow->setContentsMargins(0, 0, 0, 0);
    emailRow->addWidget(m_lEmail);
    emailRow->addWidget(m_txtEmail, 1);
    auto* templateRow = new QHBoxLayout(m_contTemplate);
    templateRow->setContentsMargins(0, 0, 0, 0);
    templateRow->addWidget(m_cmbTemplates, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnDraft);
    buttons->addWidget(m_btnSend);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_contClient);
    column->addWidget(m_contEmail);
    column->addWidget(m_contTemplate);
    column->addWidget(m_txtSubject);
    column->addWidget(m_rteMessage, 1);
    column->addWidget(m_busy);
    column->addWidget(m_retry);
    column->addLayout(buttons);

    // The busy label belongs to the LOADING state only, so setBusy shows and hides it by switching
    // states.
    toolkit::ViewStates* screenStates = states();
    screenStates->addState(NORMAL);
    screenStates->addState(LOADING);
    screenStates->includeIn(m_busy, {LOADING});
    setCurrentState(NORMAL);
}

// Starts the loads that need no choice by the user and sets the form up, either blank or from the
// message the screen was opened with.
void SentKindpost::creationComplete() {
    loadClients();
    m_rteMessage->isDefault();
    m_changed = false;
    // Remembered now, because clientDetailArrived puts a record into data() later even when the
    // screen was opened without one.
    m_pushedWithData = Record::isRecord(data());
    // Without a message there is no address to show: the recipient is picked in the client row,
    // and the templates are those of type Other.
    if (!m_pushedWithData) {
        m_contEmail->hide();
        m_mode = TYPE_NEW;
        m_txtSubject->setFocus();
        loadTemplates(Other);
        return;
    }
    const Record message = Record::from(data());
    const QVariant client = message.value(QStringLiteral("clientInfo"));
    if (Record::isRecord(client)) {
        // The message names its patient only by name, so the id comes from the client's pets. Case
        // is ignored, "Rex" matching "REX", and the first pet with that name is taken.
        const QString patient = message.value(QStringLiteral("PatientName")).toString().toLower();
        for (const QVariant& pet : field(client, "Pets").toList()) {
            if (field(pet, "Name").toString().toLower() == patient) {
                loadPatient(field(client, "HospitalId"), field(pet, "AnimalId"));
                break;
            }
        }
    }
    // The mode and body must be in place before the template request, whose answer starts the
    // chain that ends with the signature being added to this body.
    setUpFromMessage();
    loadTemplates(templateTypeOf(data()));
}

// Applies what KindpostMessage read from the message: which rows show, the texts, the address and
// where the cursor starts.
void SentKindpost::setUpFromMessage() {
    const Opening open = opening(data());
    m_mode = open.mode;
    // Rows start out shown and are only ever hidden here; sendChecked later ignores the client
    // selection when this row is hidden.
    if (!open.clientShown)
        m_contClient->hide();
    if (!open.emailShown)
        m_contEmail->hide();
    m_txtSubject->setText(open.subject);
    m_rteMessage->setHtmlText(open.body);
    // Only a reply keeps its opening body as a quote. In the other modes m_quoted stays empty, so
    // a chosen template replaces the whole body.
    if (m_mode == TYPE_REPLY)
        m_quoted = open.body;
    if (open.focus == Opening::Subject)
        m_txtSubject->setFocus();
    else if (open.focus == Opening::Body)
        m_rteMessage->setFocus();
    // The other modes leave the address field empty and editable.
    if (m_mode == TYPE_REPLY || m_mode == TYPE_RESEND) {
        m_txtEmail->setText(open.email);
        m_txtEmail->setReadOnly(open.emailFixed);
    }
    // Marks the body as written, since send() asks for confirmation when isEmpty() is true.
    m_rteMessage->setIsEmpty(false);
}

void SentKindpost::loadClients() {
    m_diClients->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()});
    m_diClients->execute();
}

// An unset type is sent as a null value, so the argument list keeps its two places and a retry
// finds the type at position 1.
void SentKindpost::loadTemplates(const QVariant& type) {
    m_diTemplates->setArguments(
        QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), isSet(type) ? type : QVariant()});
    m_diTemplates->execute();
}

void SentKindpost::loadHospital() {
    m_diHospital->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()});
    m_diHospital->execute();
}

// Last request of the opening chain. It runs in the busy state, which settingsArrived or
// loadFailed ends.
void SentKindpost::loadSettings() {
    setBusy(true);
    m_diSettings->setArguments(MessageComposerCore::signatureSettingsArguments());
    m_diSettings->execute();
}

// Takes a row of the client list, of which only "Id" is used. The arguments stay on the invoker
// for a retry.
void SentKindpost::loadClientDetail(const QVariant& clientRow) {
    setBusy(true);
    m_diClientDetail->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                                                userName(), field(clientRow, "Id")});
    m_diClientDetail->execute();
}

// The hospital is a parameter because an opened message uses its client's own "HospitalId", while
// a client picked here uses the current hospital key.
void SentKindpost::loadPatient(const QVariant& hospital, const QVariant& patientId) {
    m_diPatient->setArguments(QVariantList{hospital, userName(), patientId});
    m_diPatient->execute();
}

// Common end of calls that failed and answers that were refused. One load is remembered at a time,
// so the retry button repeats the latest failure.
void SentKindpost::loadFailed(const QString& what, const QString& reason,
                              std::function<void()> again) {
    setBusy(false);
    m_failedLoad = std::move(again);
    m_retry->failed(what, reason);
}

// Fills the client list. On a refusal the rows stay empty and the list is still set from them,
// which clears it.
void SentKindpost::clientsArrived(strandkit::Task* task) {
    QVariantList rows;
    if (ServerAnswer::succeeded(task->resultObject())) {
        for (const QVariant& client : resultOf(task).toList()) {
            if (!Record::isRecord(client))
                continue;
            Record::from(client).set(QStringLiteral("selected"), false);
            rows << client;
        }
        // The sort is stable, so clients with the same name keep the server's order.
        ConverterRows::stableSortByKey(
            rows, [](const QVariant& row) { return field(row, "ClientName").toString(); });
    } else {
        loadFailed(tr("Loading the clients"),
                   Record::from(task->resultObject()).value(QStringLiteral("Message")).toString(),
                   [this] { loadClients(); });
    }
    m_clients->setSource(rows);
}

// Only an accepted answer asks for the hospital, so after a refusal the hospital and the signature
// wait until a retry succeeds.
void SentKindpost::templatesArrived(strandkit::Task* task) {
    if (!ServerAnswer::succeeded(task->resultObject())) {
        loadFailed(tr("Loading the templates"),
                   Record::from(task->resultObject()).value(QStringLiteral("Message")).toString(),
                   [this] { loadTemplates(m_diTemplates->arguments().toList().value(1)); });
        return;
    }
    QVariantList rows;
    for (const QVariant& entry : resultOf(task).toList())
        if (Record::isRecord(entry))
            rows << entry;
    m_templates->setSource(rows);
    loadHospital();
}

// An accepted answer without a record counts as a failure too, because the template and signature
// filling take their hospital values from it.
void SentKindpost::hospitalArrived(strandkit::Task* task) {
    const QVariant hospital = resultOf(task);
    if (!ServerAnswer::succeeded(task->resultObject()) || !Record::isRecord(hospital)) {
        loadFailed(tr("Loading the hospital information"),
                   Record::from(task->resultObject()).value(QStringLiteral("Message")).toString(),
                   [this] { loadHospital(); });
        return;
    }
    m_hospital = hospital;
    // A template chosen before this record came is filled again with it, ahead of the signature
    // request.
    refillIfUntouched();
    loadSettings();
}

// Builds the signature and puts it into the body in one of three ways: by refilling an untouched
// template, as the whole body of a blank new mail, or appended to what is there.
void SentKindpost::settingsArrived(strandkit::Task* task) {
    setBusy(false);
    if (!ServerAnswer::succeeded(task->resultObject())) {
        loadFailed(tr("Loading the mail signature"),
                   Record::from(task->resultObject()).value(QStringLiteral("Message")).toString(),
                   [this] { loadSettings(); });
        return;
    }
    // Filled from the records known at this moment and then kept for later template fills.
    m_signature = KindpostFilling::signature(resultOf(task), m_petDetailInfo, data(), m_hospital);
    if (m_signature.isEmpty())
        return;
    // A refill passes the signature on to the template. If the user has edited the filled text, a
    // refill would lose the edits, so the signature is appended instead.
    if (m_mode == TYPE_NEW && isSet(m_chosenTemplate)) {
        if (bodyIsLastFill())
            fillTemplate();
        else
            appendToBody(m_signature);
        return;
    }
    // Set rather than appended, since the body holds no text of the user's yet.
    if (m_mode == TYPE_NEW && !m_pushedWithData && m_rteMessage->isEmpty()) {
        m_rteMessage->setHtmlText(m_signature);
        return;
    }
    appendToBody(m_signature);
}

// Without templates nothing needs the client's details, so none are fetched; sendChecked takes the
// recipient from the selection itself.
void SentKindpost::clientPicked() {
    if (m_templates->length() < 1)
        return;
    loadClientDetail(m_cmbClient->selectedItem());
}

// Stores the client under "clientInfo" in the screen's message, where the filling finds it through
// data(), and then looks up the patient.
void SentKindpost::clientDetailArrived(strandkit::Task* task) {
    setBusy(false);
    const QVariant client = resultOf(task);
    if (!ServerAnswer::succeeded(task->resultObject()) || !Record::isRecord(client)) {
        loadFailed(tr("Loading the client"),
                   Record::from(task->resultObject()).value(QStringLiteral("Message")).toString(),
                   [this] { m_diClientDetail->execute(); });
        return;
    }
    // A mail opened without a message gets an empty record here, so that the client has somewhere
    // to go.
    if (!Record::isRecord(data()))
        setData(QVariant::fromValue(Record()));
    Record message = Record::from(data());
    message.set(QStringLiteral("clientInfo"), client);
    const QVariant patientId = patientIdFor(data(), client);
    // A client without pets has no patient to look up; the template keeps what it has.
    if (isSet(patientId))
        loadPatient(ModelLocator::getInstance()->HOSPITAL_KEY(), patientId);
    else
        refillIfUntouched();
}

void SentKindpost::patientArrived(strandkit::Task* task) {
    const QVariant pet = resultOf(task);
    if (!ServerAnswer::succeeded(task->resultObject())) {
        loadFailed(tr("Loading the patient"),
                   Record::from(task->resultObject()).value(QStringLiteral("Message")).toString(),
                   [this] { m_diPatient->execute(); });
        return;
    }
    // An accepted answer without a record clears the patient, so the values of an earlier one are
    // not filled in.
    m_petDetailInfo = Record::isRecord(pet) ? pet : QVariant();
    refillIfUntouched();
}

void SentKindpost::findClient() {
    // The search may close after this screen is gone, so the callback holds a QPointer and does
    // nothing then.
    SearchClientList::show(m_txtSearch->text(), QStringLiteral("Search Client"),
                           [self = QPointer<SentKindpost>(this)](toolkit::PopUpCloseEvent& event) {
                               if (self)
                                   self->searchClosed(event);
                           });
}

// Turns the client found in the search into a selection of the loaded list. Closing the search
// without a record, or with a client the list lacks, leaves the selection as it was.
void SentKindpost::searchClosed(toolkit::PopUpCloseEvent& event) {
    m_txtSearch->clear();
    if (!Record::isRecord(event.data))
        return;
    const QVariant id = field(event.data, "Id");
    for (int i = 0; i < m_clients->length(); ++i) {
        const QVariant client = m_clients->getItemAt(i);
        if (field(client, "Id") == id) {
            m_cmbClient->setSelectedIndex(i);
            // Asked for directly rather than through clientPicked, so the details are fetched even
            // when no templates are loaded.
            loadClientDetail(client);
            return;
        }
    }
}

// The user's own choice replaces the body at once; only later record arrivals go through
// refillIfUntouched.
void SentKindpost::templateChosen() {
    m_chosenTemplate = m_cmbTemplates->selectedItem();
    fillTemplate();
}

// Writes the template, filled from the records known so far, with a reply's quote below it.
// Records still missing are made up for by another fill when they arrive.
void SentKindpost::fillTemplate() {
    m_rteMessage->clear();
    m_rteMessage->setHtmlText(
        KindpostFilling::templateText(field(m_chosenTemplate, "Template").toString(),
                                      m_petDetailInfo, data(), m_hospital, m_signature) +
        m_quoted);
    m_rteMessage->setIsEmpty(false);
    // Read back from the text area instead of keeping the string passed in, so bodyIsLastFill
    // compares the editor's own form of the HTML with itself.
    m_lastFill = m_rteMessage->htmlText();
    toolkit::CallLater::call(m_rteMessage, [body = m_rteMessage] {
        body->updateGeometry();
        body->setFocus();
    });
}

void SentKindpost::refillIfUntouched() {
    if (isSet(m_chosenTemplate) && bodyIsLastFill())
        fillTemplate();
}

// One typed character makes the texts differ, and from then on arriving records leave the body
// alone. The null test is needed because Qt treats a null and an empty QString as equal, so an
// empty body would match before the first fill.
bool SentKindpost::bodyIsLastFill() const {
    return !m_lastFill.isNull() && m_rteMessage->htmlText() == m_lastFill;
}

// Leaves m_lastFill as it is, so a body that got an addition no longer counts as the last fill.
void SentKindpost::appendToBody(const QString& html) {
    m_rteMessage->setHtmlText(m_rteMessage->htmlText() + html);
}

// Runs the checks on the form in order: subject, open placeholders, empty body. Each one that
// fails shows an alert and ends the attempt, and only the empty body can be confirmed.
void SentKindpost::send(bool saveAsDraft) {
    if (m_sending)
        return;
    if (m_txtSubject->text().isEmpty()) {
        QPointer<QLineEdit> subject(m_txtSubject);
        Alert::show(tr("Please enter a subject."), QStringLiteral("Warning"), Alert::OK,
                    [subject](toolkit::PopUpCloseEvent&) {
                        if (subject)
                            subject->setFocus();
                    });
        return;
    }
    const QString body = m_rteMessage->htmlText();
    // Filled once more, which also catches placeholders typed by hand or left from a fill made
    // before a record arrived. The result goes back into the editor, because sendChecked reads the
    // body from there.
    const QString filled =
        KindpostFilling::filledForSend(body, m_petDetailInfo, data(), m_hospital);
    if (filled != body)
        m_rteMessage->setHtmlText(filled);
    // Holds the text for the alert when something could not be filled; empty means the mail may go
    // on. This applies to drafts as well.
    const QString unfilled =
        KindpostFilling::unfilledText(filled, m_petDetailInfo, data(), m_hospital);
    if (!unfilled.isEmpty()) {
        Alert::show(unfilled + QLatin1Char(' ') + tr("Nothing was sent."), QStringLiteral("Error"));
        return;
    }
    if (m_rteMessage->isEmpty()) {
        QPointer<SentKindpost> self(this);
        // The answer comes through the callback, so this call ends here and only OK leads on to
        // sendChecked.
        Alert::show(tr("Send this message without text in the body?"),
                    QStringLiteral("Information"), Alert::OK | Alert::CANCEL,
                    [self, saveAsDraft](toolkit::PopUpCloseEvent& event) {
                        if (self && event.data.toUInt() == Alert::OK)
                            self->sendChecked(saveAsDraft);
                    });
        return;
    }
    sendChecked(saveAsDraft);
}

void SentKindpost::sendChecked(bool saveAsDraft) {
    // Tested again because another send may have started while the question about the empty body
    // was open.
    if (m_sending)
        return;
    // A hidden client row passes no client, so a selection the user cannot see does not become a
    // recipient. KindpostMessage works out the recipients or gives a refusal to show.
    const Recipients to = recipients(
        m_mode, data(), m_contClient->isHidden() ? QVariant() : m_cmbClient->selectedItem(),
        m_txtEmail->text());
    if (!to.refusal.isEmpty()) {
        Alert::show(to.refusal, QStringLiteral("Warning"));
        return;
    }
    const KindpostParamVo mail = KindpostMessage::mail(m_mode, data(), m_txtSubject->text(),
                                                       m_rteMessage->htmlText(), saveAsDraft);
    // Carries its own blanks for the announcement: "Message" + " sent " + "successfully" gives
    // "Message sent successfully".
    m_word = saveAsDraft ? QStringLiteral(" saved ") : QStringLiteral(" sent ");
    ModelLocator* model = ModelLocator::getInstance();
    // Set before setBusy, which disables both send buttons from it.
    m_sending = true;
    setBusy(true);
    m_diSend->setArguments(QVariantList{
        model->HOSPITAL_KEY(), model->USER_DATA() ? model->USER_DATA()->MemberId() : 0u,
        to.clientIds, to.addresses, QVariant::fromValue(mail), to.toAddresses});
    m_diSend->execute();
}

// The flag is cleared for a refusal too, so the form, still as typed, can be sent again.
void SentKindpost::sendAnswered(strandkit::Task* task) {
    m_sending = false;
    setBusy(false);
    const QVariant answer = task->resultObject();
    if (!ServerAnswer::succeeded(answer)) {
        Alert::show(Record::from(answer).value(QStringLiteral("Message")).toString(),
                    QStringLiteral("Error"));
        return;
    }
    // The only place that sets it to true, and done before the announcement is given the screen,
    // so returnObject() already reports the change.
    m_changed = true;
    MessageComposerCore::announceSent(this, QStringLiteral("Message") + m_word +
                                                QStringLiteral("successfully"));
}

// Send and draft depend on m_sending rather than on the busy state, so they stay usable while data
// loads. The state is a plain switch, not a count: the last call decides. Turning busy on also
// hides the retry button of an earlier failure.
void SentKindpost::setBusy(bool busy) {
    setCurrentState(busy ? LOADING : NORMAL);
    m_btnSend->setEnabled(!m_sending);
    m_btnDraft->setEnabled(!m_sending);
    if (busy)
        m_retry->hide();
}

// Serves both the back button and Cancel; a screen outside a navigator stays where it is.
void SentKindpost::leave() {
    if (navigator())
        navigator()->popView();
}
