/*
 * Holds the message half of a composer screen: the template list, the message field, the buttons,
 * and the text work that turns a template into mail. The patient, client and hospital records are
 * loaded together, kept in members and used by later fills. Placeholders are matched in their
 * escaped HTML form, and those of a record that has not arrived stay in the text, so that
 * readyToSend can find them and stop the send. Loaded data is announced through signals such as
 * templatesArrived and recordsArrived, and the screen connects to those it needs.
 */
#include "view/halverns/dailyoverview/MessageComposerCore.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/HTMLClean.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/component/CustomTextArea.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/RetryButton.h"
#include "helper/wrapper/ConfigurationWrapper.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "view/components/BackButton.h"
#include "view/components/LoadingView.h"
#include "view/halverns/dailyoverview/AppointmentRowConverter.h"
#include "vo/halverns/HalvernSettingDict.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QPushButton>
#include <QUrl>
#include <memory>

void MessageComposerCore::announceSent(toolkit::View* composer, const QString& text) {
    QPointer<toolkit::View> self(composer);
    // The screen closes when the notice is answered, not when it appears. The pointer is guarded
    // because the screen may be gone by then.
    Alert::show(text, QStringLiteral("Information"), Alert::OK, [self](toolkit::PopUpCloseEvent&) {
        if (self && self->navigator())
            self->navigator()->popView();
    });
}

namespace {
QVariant resultOf(strandkit::Task* task) {
    return Record::from(task->resultObject()).value(QStringLiteral("Result"));
}
} // namespace

MessageComposerCore::MessageComposerCore(toolkit::View* screen, Form form)
    : QObject(screen)
    , m_screen(screen)
    , m_form(std::move(form))
    , m_templateField(new MultiSelectComponent(screen))
    , m_messageField(new CustomTextArea(screen))
    , m_btnSend(new QPushButton(tr("Send"), screen))
    , m_btnCancel(new QPushButton(tr("Cancel"), screen))
    , m_templatesRetry(new RetryButton(screen,
                                       [this] {
                                           m_screen->setCurrentState(QStringLiteral("loading"));
                                           loadTemplates();
                                       }))
    , m_templateList(new toolkit::ArrayCollection(this)) {
    m_templateField->setObjectName(m_form.templateField);
    m_templateField->setLabelField(QStringLiteral("Title"));
    m_templateField->setDataProvider(m_templateList);
    m_messageField->setObjectName(m_form.messageField);
    m_messageField->setAccessibleName(tr("Message"));
    m_btnSend->setObjectName(QStringLiteral("btnSend"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_templatesRetry->setObjectName(QStringLiteral("btnRetryTemplates"));
    screen->setNavigationContent({BackButton::popping(screen)});
    connect(m_btnCancel, &QPushButton::clicked, screen, [screen] {
        if (screen->navigator())
            screen->navigator()->popView();
    });

    ServiceLocator* services = ServiceLocator::getInstance();
    // The invokers belong to the screen, so that its failures are reported for the screen.
    m_diTemplates = new strandkit::DelegateInvoker(
        bindOperation(services->messageClient,
                      &SurveyBackendMessageServices::GetMessageTemplatesByType),
        screen);
    m_diSignature = new strandkit::DelegateInvoker(
        bindOperation(services->applicationToolServices,
                      &ApplicationToolService::GetSpecificSiteConfiguration),
        screen);
    connect(m_diSignature, &strandkit::Task::completed, this, [this](strandkit::Task* task) {
        if (!ServerAnswer::succeeded(task->resultObject()))
            return;
        // With the signature switched off the text is empty, and signatureArrived still goes out
        // with it; a refused answer sends no signal. The invalid appointment leaves appointment
        // placeholders in the signature as they are.
        const QString signature = signatureOf(resultOf(task));
        emit signatureArrived(fillTemplate(signature, QVariant()));
    });
    m_diTemplates->subscribe(&strandkit::Task::completed, this,
                             &MessageComposerCore::templatesDone);
    connect(m_diTemplates, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault&) { emit templatesFailed(); });
    // Both a faulted call and a refused answer (see templatesDone) end here, so the retry offer
    // and the return from loading are handled once.
    connect(this, &MessageComposerCore::templatesFailed, this, [this] {
        m_screen->setCurrentState(QStringLiteral("default"));
        m_templatesRetry->failed(m_form.templatesFailure, QString());
    });
}

QBoxLayout* MessageComposerCore::buttonRow() const {
    // While the templates or the records load, the form is not ready to send: it says so.
    auto* loading = new LoadingView(m_screen);
    m_screen->states()->includeIn(loading, {QStringLiteral("loading")});
    loading->setVisible(m_screen->currentState() == QLatin1String("loading"));
    // Send is off while loading and comes back as the screen had it (a sent message keeps
    // it off).
    QPointer<QPushButton> send(m_btnSend);
    // follow is copied into the connection and also called directly below; the shared pointer lets
    // both copies see one remembered value.
    auto wasEnabled = std::make_shared<bool>(m_btnSend->isEnabled());
    const auto follow = [send, wasEnabled](const QString& state) {
        if (!send)
            return;
        const bool loading = state == QLatin1String("loading");
        // The property marks Send as already held. Without it a second report of loading would
        // store the disabled state: enabled, loading, loading, default would end with Send off
        // instead of on.
        if (loading && !send->property("heldForLoading").toBool()) {
            *wasEnabled = send->isEnabled();
            send->setProperty("heldForLoading", true);
            send->setEnabled(false);
        } else if (!loading && send->property("heldForLoading").toBool()) {
            send->setProperty("heldForLoading", false);
            send->setEnabled(*wasEnabled);
        }
    };
    connect(m_screen->states(), &toolkit::ViewStates::currentStateChanged, m_btnSend, follow);
    follow(m_screen->currentState());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnSend);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(loading);
    column->addLayout(buttons);
    return column;
}

void MessageComposerCore::showTemplates(const QVariantList& entries) {
    m_screen->setCurrentState(QStringLiteral("default"));
    m_templatesRetry->finished();
    m_templatesRetry->hide();
    m_templateList->setSource(entries);
    if (!entries.isEmpty())
        m_templateField->setSelectedIndex(0);
}

void MessageComposerCore::loadTemplates() {
    m_diTemplates->setArguments(
        QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), m_form.templateType});
    m_diTemplates->execute();
}

void MessageComposerCore::loadRecords(const QVariant& clientId, const QVariant& patientId) {
    ModelLocator* model = ModelLocator::getInstance();
    ServiceLocator* services = ServiceLocator::getInstance();
    const QVariant hospitalKey = model->HOSPITAL_KEY();
    const QString user = model->USER_DATA() ? model->USER_DATA()->Username() : QString();
    auto* client = new strandkit::DelegateInvoker(
        bindOperation(services->clientInfoServices, &ClientService::GetClientDetail), m_screen);
    client->setArguments(QVariantList{hospitalKey, user, clientId});
    auto* pet = new strandkit::DelegateInvoker(
        bindOperation(services->petInfoServices, &PetService::GetPetById), m_screen);
    pet->setArguments(QVariantList{hospitalKey, user, patientId});
    auto* hospital = new strandkit::DelegateInvoker(
        bindOperation(services->applicationToolServices,
                      &ApplicationToolService::GetHospitalInformation),
        m_screen);
    hospital->setArguments(QVariantList{hospitalKey});
    auto* records = new strandkit::ParalelTask(m_screen);
    records->addTask(client);
    records->addTask(pet);
    records->addTask(hospital);
    // Requests are numbered so that only the newest counts. With picks 1 and 2 under way, the
    // answer to 1 finds m_recordsRequest at 2 and returns, leaving m_recordsLoading true until 2
    // answers.
    const int request = ++m_recordsRequest;
    m_recordsLoading = true;
    connect(records, &strandkit::Task::completed, this, [this, request, client, pet, hospital] {
        // A later request (a second patient pick) replaces this one.
        if (request != m_recordsRequest)
            return;
        m_recordsLoading = false;
        // An answer without a Result leaves its record invalid; held() then counts it as missing
        // and its placeholders stay in the text.
        m_client = resultOf(client);
        m_pet = resultOf(pet);
        m_hospital = resultOf(hospital);
        m_hasRecords = true;
        // A template picked before the records came holds their placeholders still.
        const QString html = m_messageField->htmlText();
        const QString filled = fillTemplate(html, QVariant());
        if (filled != html)
            m_messageField->setHtmlText(filled);
        emit recordsArrived();
    });
    // After a fault the records of an earlier request stay in place and recordsArrived is not
    // emitted; a fault of an outdated request changes nothing.
    connect(records, &strandkit::Task::faulted, this, [this, request] {
        if (request == m_recordsRequest)
            m_recordsLoading = false;
    });
    records->execute();
}

// Nothing is returned or stored back into the argument: the values reach the caller only because
// Record refers to the same object that data holds. A plain copy would lose them.
void MessageComposerCore::putRecordsOn(const QVariant& data) const {
    Record own = Record::from(data);
    own.set(QStringLiteral("pet"), m_pet);
    own.set(QStringLiteral("client"), m_client);
    own.set(QStringLiteral("hospital"), m_hospital);
}

namespace {
bool held(const QVariant& record) {
    return Record::isRecord(record) && !Record::from(record).isEmpty();
}

// An appointment is there to fill from when it has its start.
bool heldAppointment(const QVariant& appointment) {
    return Record::from(appointment)
        .value(QStringLiteral("StartDateObject"))
        .toDateTime()
        .isValid();
}
} // namespace

// One table ties each record's display name, placeholders and presence together, so filling and
// the missing-record message cannot disagree. The order here is also the order in which the
// records are named to the user.
QList<MessageComposerCore::RecordFill>
MessageComposerCore::recordFills(const QVariant& pet, const QVariant& client,
                                 const QVariant& hospital, const QVariant& appointment) {
    return {
        {tr("patient record"), petPlaceholders(pet), held(pet)},
        {tr("client record"), clientPlaceholders(client), held(client)},
        {tr("hospital record"),
         hospitalPlaceholders(hospital) + hospitalContactPlaceholders(hospital), held(hospital)},
        {tr("appointment"), appointmentPlaceholders(appointment), heldAppointment(appointment)}};
}

bool MessageComposerCore::holds(const QString& text, const Placeholders& placeholders) {
    for (const auto& entry : placeholders)
        if (text.contains(entry.first))
            return true;
    return false;
}

QString MessageComposerCore::fillTemplate(const QString& text, const QVariant& appointment) const {
    return fillHeld(text, m_pet, m_client, m_hospital, appointment);
}

// Skips records that are not held. Filling from them would put empty text in place of their
// placeholders, and unfilledText could no longer find what is missing.
QString MessageComposerCore::fillHeld(const QString& text, const QVariant& pet,
                                      const QVariant& client, const QVariant& hospital,
                                      const QVariant& appointment) {
    QString filled = text;
    for (const RecordFill& record : recordFills(pet, client, hospital, appointment))
        if (record.held)
            filled = fill(filled, record.placeholders);
    return filled;
}

QString MessageComposerCore::unfilledText(const QString& text, const QVariant& appointment) const {
    return unfilledText(text, m_pet, m_client, m_hospital, appointment);
}

// Names only missing records whose placeholders occur in the text. A text with the pet name and
// client zip placeholders and neither record gives: The patient record and client record are
// missing, so <pet name>, <client zip> cannot be filled. A held record with an empty field is not
// reported, as it fills with nothing.
QString MessageComposerCore::unfilledText(const QString& text, const QVariant& pet,
                                          const QVariant& client, const QVariant& hospital,
                                          const QVariant& appointment) {
    QStringList records;
    QStringList placeholders;
    for (const RecordFill& record : recordFills(pet, client, hospital, appointment)) {
        if (record.held || !holds(text, record.placeholders))
            continue;
        records << record.name;
        for (const auto& entry : record.placeholders)
            if (text.contains(entry.first))
                placeholders << QString(entry.first)
                                    .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                                    .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    }
    if (records.isEmpty())
        return {};
    return tr("The %1 %2 missing, so %3 cannot be filled.")
        .arg(records.join(tr(" and ")), records.size() > 1 ? tr("are") : tr("is"),
             placeholders.join(QStringLiteral(", ")));
}

// Fills once more because placeholders may have been typed in or arrived with a template since the
// last fill, and stores the result so that the caller sends what was checked. With an invalid
// appointment, an appointment placeholder in the text stops the send.
bool MessageComposerCore::readyToSend(const QVariant& appointment) const {
    const QString html = m_messageField->htmlText();
    const QString filled = fillTemplate(html, appointment);
    if (filled != html)
        m_messageField->setHtmlText(filled);
    const QString unfilled = unfilledText(filled, appointment);
    if (unfilled.isEmpty())
        return true;
    Alert::show(unfilled + QLatin1Char(' ') + tr("Nothing was sent."), QStringLiteral("Error"));
    return false;
}

void MessageComposerCore::tellUnfilled(const QVariant& appointment) const {
    // While records load, placeholders are expected: the completed handler in loadRecords fills
    // them later, so a notice now would be premature.
    if (m_recordsLoading)
        return;
    const QString unfilled = unfilledText(m_messageField->htmlText(), appointment);
    if (!unfilled.isEmpty())
        Alert::show(unfilled, QStringLiteral("Information"));
}

QString MessageComposerCore::fillTemplateOf(const QVariant& entry,
                                            const QVariant& appointment) const {
    return fillTemplate(Record::from(entry).value(QStringLiteral("Template")).toString(),
                        appointment);
}

// The keys are written with escaped signs because they are searched in HTML, where a typed <start
// date> stands as &lt;start date&gt;. Without a valid start recordFills treats the whole
// appointment as missing, even if a doctor name is there.
MessageComposerCore::Placeholders
MessageComposerCore::appointmentPlaceholders(const QVariant& appointment) {
    const Record row = Record::from(appointment);
    const QDateTime start = row.value(QStringLiteral("StartDateObject")).toDateTime();
    const QDateTime end = row.value(QStringLiteral("EndDateObject")).toDateTime();
    return {{QStringLiteral("&lt;start date&gt;"), AppointmentRowConverter::dateText(start)},
            {QStringLiteral("&lt;start time&gt;"), AppointmentRowConverter::timeOfDay(start)},
            {QStringLiteral("&lt;end date&gt;"), AppointmentRowConverter::dateText(end)},
            {QStringLiteral("&lt;end time&gt;"), AppointmentRowConverter::timeOfDay(end)},
            {QStringLiteral("&lt;doctor name&gt;"),
             row.value(QStringLiteral("DoctorName")).toString()}};
}

void MessageComposerCore::loadSignature() {
    m_diSignature->setArguments(signatureSettingsArguments());
    m_diSignature->execute();
}

QVariantList MessageComposerCore::signatureSettingsArguments() {
    return {ModelLocator::getInstance()->HOSPITAL_KEY(),
            QVariantList{HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE,
                         HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE_TOGGLE}};
}

// Gives a signature only if both settings are in the rows and the toggle is on; otherwise the text
// is empty.
QString MessageComposerCore::signatureOf(const QVariant& rows) {
    HalvernSettingDict settings;
    settings.buildHospitalRequestOption(rows);
    const QString& toggle = HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE_TOGGLE;
    const QString& signature = HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE;
    if (!settings.contains(toggle) || !settings.contains(signature) || !settings.getOnOff(toggle))
        return {};
    return settings.getMessage(signature, settings.getDefaultIndex(signature) == 0);
}

// Ampersands written as &amp; survive the decoding: Tom &amp; Jerry comes back unchanged, and
// &amp;lt; does not turn into a less-than reference. The text must not hold U+E000 itself, since
// that would come back as an ampersand.
QString MessageComposerCore::decodeKeepingSigns(const QString& html) {
    // A private-use character holds the ampersands while the references are decoded.
    static const QString Ampersand(QChar(0xE000));
    QString text = html;
    text.replace(QStringLiteral("&amp;"), Ampersand);
    text = Utility::htmlDecode(text);
    text.replace(Ampersand, QStringLiteral("&amp;"));
    return text;
}

QString MessageComposerCore::cleanMail(const QString& html) {
    return decodeKeepingSigns(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(html));
}

// Decoding comes last, so both formatters still see references; a less-than sign decoded earlier
// could be read as the start of a tag.
QString MessageComposerCore::cleanInvitation(const QString& html, bool decode) {
    const QString text = HTMLClean::wellformatHtmlText(HTMLClean::betterFormatHTML(html));
    return decode ? decodeKeepingSigns(text) : text;
}

QString MessageComposerCore::accessValue(const QVariant& accessRecord) {
    const Record access = Record::from(accessRecord);
    // An anonymous object with Name first, then Key.
    Record value;
    value.set(QStringLiteral("Name"), access.value(QStringLiteral("AccessName")));
    value.set(QStringLiteral("Key"), access.value(QStringLiteral("AccessKey")));
    return ConfigurationWrapper::serialize(QVariant::fromValue(value));
}

// Leaves the same characters unescaped as JavaScript's encodeURIComponent. For example a b&c
// becomes a%20b%26c; the result is plain ASCII, so fromLatin1 loses nothing.
QString MessageComposerCore::uriComponent(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!~*'()")));
}

QString MessageComposerCore::surveyLinks(const QVariant& access, const QVariantList& surveys) {
    ModelLocator* model = ModelLocator::getInstance();
    QString base = model->REMOTE_HALVERN_URL();
    // The service address serves as the site address once its gateway page is cut out: a base
    // ending in /app/gateway.aspx becomes /app, and a base without that part is used whole.
    const qsizetype gateway = base.indexOf(QStringLiteral("/gateway.aspx"));
    if (gateway >= 0)
        base.remove(gateway, QStringLiteral("/gateway.aspx").size());
    const QString ac = uriComponent(accessValue(access));
    const QString hospital = QString::number(qint64(model->HOSPITAL_KEY()));
    QString links;
    // Each survey gets its own paragraph: hospital 7 and survey 42 give id=7 and surveyId=42 in
    // the address. The access value is percent-encoded so that its double quotes and ampersands
    // cannot end the parameter, and the title is escaped because it stands in markup. No surveys
    // give an empty text.
    for (const QVariant& value : surveys) {
        const Record survey = Record::from(value);
        links += QStringLiteral("<p><a href=\"") + base + QStringLiteral("/halverns.html?id=") +
                 hospital + QStringLiteral("&status=true&ac=") + ac +
                 QStringLiteral("&survey=true&surveyId=") +
                 QString::number(survey.value(QStringLiteral("Id")).toLongLong()) +
                 QStringLiteral("\">") +
                 survey.value(QStringLiteral("Title")).toString().toHtmlEscaped() +
                 QStringLiteral("</a></p>");
    }
    return links;
}

// Each placeholder found receives the whole block of links, whichever of the two spellings it
// uses. A message with neither is returned unchanged, with no links added.
QString MessageComposerCore::putSurveyLinks(QString message, const QString& links) {
    message.replace(QStringLiteral("&lt;survey links&gt;"), links);
    message.replace(QStringLiteral("&lt;survey link&gt;"), links);
    return message;
}

// A refused answer is treated like a fault. Rows that are no records are dropped, so an accepted
// answer may still give an empty list.
void MessageComposerCore::templatesDone(strandkit::Task* task) {
    if (!ServerAnswer::succeeded(task->resultObject())) {
        emit templatesFailed();
        return;
    }
    QVariantList templates;
    for (const QVariant& row : resultOf(task).toList())
        if (Record::isRecord(row))
            templates << row;
    emit templatesArrived(templates);
}

// Values are escaped because they land in HTML: Tom & Jerry goes in as Tom &amp; Jerry. An empty
// value simply removes the placeholder, leaving the text around it.
QString MessageComposerCore::fill(QString text, const Placeholders& table) {
    for (const auto& [placeholder, value] : table)
        text.replace(placeholder, value.toHtmlEscaped());
    return text;
}

namespace {
// A separator of a text's parts; a semicolon that ends a character reference is none.
bool isSeparatorAt(const QString& text, qsizetype at) {
    const QChar sign = text.at(at);
    if (sign == QLatin1Char(',') || sign == QLatin1Char(':'))
        return true;
    if (sign != QLatin1Char(';'))
        return false;
    // Walks back over letters and digits. In &gt; it reaches the ampersand, so the semicolon
    // belongs to a reference and the end of an escaped placeholder is no boundary. In Rex; no
    // ampersand is met and the semicolon separates.
    qsizetype start = at;
    while (start > 0 && text.at(start - 1).isLetterOrNumber())
        --start;
    return !(start > 0 && start < at && text.at(start - 1) == QLatin1Char('&'));
}

// Where the part of the text that leads to `at` starts: after a tag, an opening bracket, a
// sentence's end or a separator (its index, or -1 when it is none of these).
qsizetype partStart(const QString& text, qsizetype at, qsizetype* separator) {
    *separator = -1;
    // In Date: X, starting at X, the walk stops behind the colon: separator is 4 and the result 5.
    // After a tag, bracket or full stop separator stays -1, and so it does when the start of the
    // text is reached, which gives 0.
    qsizetype i = at;
    while (i > 0) {
        const QChar sign = text.at(i - 1);
        if (isSeparatorAt(text, i - 1)) {
            *separator = i - 1;
            return i;
        }
        if (sign == QLatin1Char('>') || sign == QLatin1Char('(') || sign == QLatin1Char('.'))
            return i;
        --i;
    }
    return 0;
}

// Removes each occurrence of the placeholder with the punctuation that would be left hanging.
// Every branch takes out at least the placeholder, so the text shrinks on each pass and the search
// comes to an end.
void dropEmpty(QString& text, const QString& placeholder) {
    for (qsizetype at = text.indexOf(placeholder); at >= 0; at = text.indexOf(placeholder)) {
        const qsizetype end = at + placeholder.size();
        qsizetype separator = -1;
        const qsizetype start = partStart(text, at, &separator);
        if (separator >= 0 && text.at(separator) == QLatin1Char(':')) {
            // "Date: <start date>" alone in its part goes whole; "text: <x>" loses ": <x>".
            qsizetype labelSeparator = -1;
            // The second partStart looks at what stands before the label. In a paragraph holding
            // only Date: X it finds the opening tag, and another tag follows X, so the paragraph
            // is emptied; in See you, Date: X it finds a comma, so only the colon and X go.
            const qsizetype label = partStart(text, separator, &labelSeparator);
            const bool ownLine = labelSeparator < 0 && label > 0 &&
                                 text.at(label - 1) == QLatin1Char('>') &&
                                 text.mid(end).trimmed().startsWith(QLatin1Char('<'));
            text.remove(ownLine ? label : separator, end - (ownLine ? label : separator));
        } else if (separator >= 0) {
            // Everything from the separator to the placeholder goes, words included: Rex, born X,
            // brown becomes Rex, brown.
            text.remove(separator, end - separator);
        } else {
            // First of its part: it goes with the separator after it, or with empty brackets.
            qsizetype after = end;
            while (after < text.size() && text.at(after) == QLatin1Char(' '))
                ++after;
            // X, brown becomes brown: the following separator and the spaces behind it go too, so
            // the part does not begin with a comma.
            if (after < text.size() && isSeparatorAt(text, after)) {
                ++after;
                while (after < text.size() && text.at(after) == QLatin1Char(' '))
                    ++after;
                text.remove(at, after - at);
            } else if (start > 0 && text.at(start - 1) == QLatin1Char('(') && after < text.size() &&
                       text.at(after) == QLatin1Char(')')) {
                // Rex (X) is here becomes Rex is here. The space before the bracket goes as well,
                // or two would be left.
                qsizetype open = start - 1;
                while (open > 0 && text.at(open - 1) == QLatin1Char(' '))
                    --open;
                text.remove(open, after + 1 - open);
            } else {
                text.remove(at, end - at);
            }
        }
    }
}
} // namespace

// All blank values are dropped before any value goes in. fill would otherwise erase their
// placeholders and leave the gaps, and a value such as 10:30 would add a colon that dropEmpty
// could take for a separator of the text.
QString MessageComposerCore::fillLeavingNoGaps(QString text, const Placeholders& table) {
    for (const auto& [placeholder, value] : table)
        if (value.trimmed().isEmpty())
            dropEmpty(text, placeholder);
    return fill(text, table);
}

namespace {
QString fieldText(const QVariant& record, const char* field) {
    return Record::from(record).value(QLatin1String(field)).toString();
}
} // namespace

// Birthday is inserted as the record's own text, unlike the appointment's dates, which
// AppointmentRowConverter formats.
MessageComposerCore::Placeholders MessageComposerCore::petPlaceholders(const QVariant& pet) {
    return {{QStringLiteral("&lt;pet name&gt;"), fieldText(pet, "Name")},
            {QStringLiteral("&lt;pet sex&gt;"), fieldText(pet, "SexDescription")},
            {QStringLiteral("&lt;pet species&gt;"), fieldText(pet, "Species")},
            {QStringLiteral("&lt;pet breed&gt;"), fieldText(pet, "Breed")},
            {QStringLiteral("&lt;pet birthday&gt;"), fieldText(pet, "Birthday")}};
}

MessageComposerCore::Placeholders MessageComposerCore::clientPlaceholders(const QVariant& client) {
    return {{QStringLiteral("&lt;client name&gt;"), fieldText(client, "FullName")},
            {QStringLiteral("&lt;client phone&gt;"), fieldText(client, "ClientPhone")},
            {QStringLiteral("&lt;client address&gt;"), fieldText(client, "ClientAddress")},
            {QStringLiteral("&lt;client city&gt;"), fieldText(client, "ClientCity")},
            {QStringLiteral("&lt;client state&gt;"), fieldText(client, "ClientState")},
            {QStringLiteral("&lt;client spouse&gt;"), fieldText(client, "ClientSpouse")},
            {QStringLiteral("&lt;client zip&gt;"), fieldText(client, "ClientZip")}};
}

MessageComposerCore::Placeholders
MessageComposerCore::hospitalPlaceholders(const QVariant& hospital) {
    return {{QStringLiteral("&lt;hospital phone&gt;"), fieldText(hospital, "HospitalPhone")},
            {QStringLiteral("&lt;hospital name&gt;"), fieldText(hospital, "HospitalName")},
            {QStringLiteral("&lt;hospital address&gt;"), fieldText(hospital, "HospitalAddress")},
            {QStringLiteral("&lt;hospital city&gt;"), fieldText(hospital, "HospitalCity")},
            {QStringLiteral("&lt;hospital state&gt;"), fieldText(hospital, "HospitalState")},
            {QStringLiteral("&lt;hospital country&gt;"), fieldText(hospital, "HospitalCountry")},
            {QStringLiteral("&lt;hospital zip&gt;"), fieldText(hospital, "HospitalZip")}};
}

// recordFills adds this table to hospitalPlaceholders while recordPlaceholders does not, so a text
// filled from the latter keeps its website and email placeholders.
MessageComposerCore::Placeholders
MessageComposerCore::hospitalContactPlaceholders(const QVariant& hospital) {
    return {
        {QStringLiteral("&lt;hospital website&gt;"), fieldText(hospital, "HospitalSiteUrl")},
        {QStringLiteral("&lt;hospital email&gt;"), fieldText(hospital, "HospitalEmailSupport")}};
}

MessageComposerCore::Placeholders
MessageComposerCore::recordPlaceholders(const QVariant& pet, const QVariant& client,
                                        const QVariant& hospital) {
    return petPlaceholders(pet) + clientPlaceholders(client) + hospitalPlaceholders(hospital);
}
