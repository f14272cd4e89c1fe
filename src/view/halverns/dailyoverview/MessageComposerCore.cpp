#include "view/halverns/dailyoverview/MessageComposerCore.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/HTMLClean.h"
#include "helper/ServerAnswer.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"
#include "vo/halverns/HalvernSettingDict.h"

void MessageComposerCore::announceSent(toolkit::View* composer, const QString& text) {
    QPointer<toolkit::View> self(composer);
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

MessageComposerCore::MessageComposerCore(QObject* owner)
    : QObject(owner) {
    ServiceLocator* services = ServiceLocator::getInstance();
    // The invokers belong to the screen, so that its failures are reported for the screen.
    m_diTemplates = new strandkit::DelegateInvoker(
        bindOperation(services->messageClient,
                      &SurveyBackendMessageServices::GetMessageTemplatesByType),
        owner);
    m_diClient = new strandkit::DelegateInvoker(
        bindOperation(services->clientInfoServices, &ClientService::GetClientDetail), owner);
    m_diPet = new strandkit::DelegateInvoker(
        bindOperation(services->petInfoServices, &PetService::GetPetById), owner);
    m_diHospital = new strandkit::DelegateInvoker(
        bindOperation(services->applicationToolServices,
                      &ApplicationToolService::GetHospitalInformation),
        owner);
    m_diSignature = new strandkit::DelegateInvoker(
        bindOperation(services->applicationToolServices,
                      &ApplicationToolService::GetSpecificSiteConfiguration),
        owner);
    connect(m_diSignature, &strandkit::Task::completed, this, [this](strandkit::Task* task) {
        if (!ServerAnswer::succeeded(task->resultObject()))
            return;
        const QString signature = signatureOf(resultOf(task));
        emit signatureArrived(fill(signature, signaturePlaceholders(m_pet, m_client, m_hospital)));
    });
    m_records = new strandkit::ParalelTask(owner);
    m_records->addTask(m_diClient);
    m_records->addTask(m_diPet);
    m_records->addTask(m_diHospital);
    m_diTemplates->subscribe(&strandkit::Task::completed, this,
                             &MessageComposerCore::templatesDone);
    connect(m_diTemplates, &strandkit::Task::faulted, this,
            [this](strandkit::Task*, const Fault&) { emit templatesFailed(); });
    connect(m_records, &strandkit::Task::completed, this, &MessageComposerCore::recordsDone);
}

void MessageComposerCore::loadTemplates(const QString& type) {
    m_diTemplates->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(), type});
    m_diTemplates->execute();
}

void MessageComposerCore::loadRecords(const QVariant& clientId, const QVariant& patientId) {
    ModelLocator* model = ModelLocator::getInstance();
    const QVariant hospital = model->HOSPITAL_KEY();
    const QString user = model->USER_DATA() ? model->USER_DATA()->Username() : QString();
    m_diClient->setArguments(QVariantList{hospital, user, clientId});
    m_diPet->setArguments(QVariantList{hospital, user, patientId});
    m_diHospital->setArguments(QVariantList{hospital});
    m_records->execute();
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

QString MessageComposerCore::signatureOf(const QVariant& rows) {
    HalvernSettingDict settings;
    settings.buildHospitalRequestOption(rows);
    const QString& toggle = HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE_TOGGLE;
    const QString& signature = HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE;
    if (!settings.contains(toggle) || !settings.contains(signature) || !settings.getOnOff(toggle))
        return {};
    return settings.getMessage(signature, settings.getDefaultIndex(signature) == 0);
}

QString MessageComposerCore::cleanMail(const QString& html) {
    return decodeKeepingSigns(HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(html));
}

QString MessageComposerCore::decodeKeepingSigns(const QString& html) {
    // A private-use character holds the ampersands while the references are decoded.
    static const QString Ampersand(QChar(0xE000));
    QString text = html;
    text.replace(QStringLiteral("&amp;"), Ampersand);
    text = Utility::htmlDecode(text);
    text.replace(Ampersand, QStringLiteral("&amp;"));
    return text;
}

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

void MessageComposerCore::recordsDone() {
    m_client = resultOf(m_diClient);
    m_pet = resultOf(m_diPet);
    m_hospital = resultOf(m_diHospital);
    m_hasRecords = true;
    emit recordsArrived();
}

QString MessageComposerCore::fill(QString text, const Placeholders& table) {
    for (const auto& [placeholder, value] : table)
        text.replace(placeholder, value.toHtmlEscaped());
    return text;
}

QString MessageComposerCore::fillFirst(QString text, const Placeholders& table) {
    for (const auto& [placeholder, value] : table) {
        const qsizetype at = text.indexOf(placeholder);
        if (at >= 0)
            text.replace(at, placeholder.size(), value.toHtmlEscaped());
    }
    return text;
}

namespace {
QString fieldText(const QVariant& record, const char* field) {
    return Record::from(record).value(QLatin1String(field)).toString();
}
} // namespace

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

MessageComposerCore::Placeholders
MessageComposerCore::signaturePlaceholders(const QVariant& pet, const QVariant& client,
                                           const QVariant& hospital) {
    return recordPlaceholders(pet, client, hospital) + hospitalContactPlaceholders(hospital);
}
