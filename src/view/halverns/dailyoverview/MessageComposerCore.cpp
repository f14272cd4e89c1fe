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
    m_diSignature->setArguments(
        QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY(),
                     QVariantList{HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE,
                                  HalvernSettingDict::HOSPITAL_MAIL_SIGNATURE_TOGGLE}});
    m_diSignature->execute();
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
    // A private-use character holds the ampersands while the references are decoded.
    static const QString Ampersand(QChar(0xE000));
    QString text = HTMLClean::betterFormatHTMLNotRemoveFontAndAlign(html);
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

MessageComposerCore::Placeholders
MessageComposerCore::recordPlaceholders(const QVariant& petRecord, const QVariant& clientRecord,
                                        const QVariant& hospitalRecord) {
    const Record pet = Record::from(petRecord);
    const Record client = Record::from(clientRecord);
    const Record hospital = Record::from(hospitalRecord);
    auto of = [](const Record& record, const char* field) {
        return record.value(QLatin1String(field)).toString();
    };
    return {{QStringLiteral("&lt;pet name&gt;"), of(pet, "Name")},
            {QStringLiteral("&lt;pet sex&gt;"), of(pet, "SexDescription")},
            {QStringLiteral("&lt;pet species&gt;"), of(pet, "Species")},
            {QStringLiteral("&lt;pet breed&gt;"), of(pet, "Breed")},
            {QStringLiteral("&lt;pet birthday&gt;"), of(pet, "Birthday")},
            {QStringLiteral("&lt;client name&gt;"), of(client, "FullName")},
            {QStringLiteral("&lt;client phone&gt;"), of(client, "ClientPhone")},
            {QStringLiteral("&lt;client address&gt;"), of(client, "ClientAddress")},
            {QStringLiteral("&lt;client city&gt;"), of(client, "ClientCity")},
            {QStringLiteral("&lt;client state&gt;"), of(client, "ClientState")},
            {QStringLiteral("&lt;client spouse&gt;"), of(client, "ClientSpouse")},
            {QStringLiteral("&lt;client zip&gt;"), of(client, "ClientZip")},
            {QStringLiteral("&lt;hospital phone&gt;"), of(hospital, "HospitalPhone")},
            {QStringLiteral("&lt;hospital name&gt;"), of(hospital, "HospitalName")},
            {QStringLiteral("&lt;hospital address&gt;"), of(hospital, "HospitalAddress")},
            {QStringLiteral("&lt;hospital city&gt;"), of(hospital, "HospitalCity")},
            {QStringLiteral("&lt;hospital state&gt;"), of(hospital, "HospitalState")},
            {QStringLiteral("&lt;hospital country&gt;"), of(hospital, "HospitalCountry")},
            {QStringLiteral("&lt;hospital zip&gt;"), of(hospital, "HospitalZip")}};
}

MessageComposerCore::Placeholders
MessageComposerCore::signaturePlaceholders(const QVariant& pet, const QVariant& client,
                                           const QVariant& hospitalRecord) {
    const Record hospital = Record::from(hospitalRecord);
    return recordPlaceholders(pet, client, hospitalRecord) +
           Placeholders{{QStringLiteral("&lt;hospital website&gt;"),
                         hospital.value(QStringLiteral("HospitalSiteUrl")).toString()},
                        {QStringLiteral("&lt;hospital email&gt;"),
                         hospital.value(QStringLiteral("HospitalEmailSupport")).toString()}};
}
