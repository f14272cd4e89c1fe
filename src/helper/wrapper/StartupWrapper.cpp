/*
 * Runs two chains of asynchronous calls, the sign-in and then the load of the chosen hospital, and
 * reports their outcome by signals. A sign-in ends in proceedLogin(), which takes the hospital
 * list from the member record or, for a super user, from an XML file; populateUserData() then
 * settles the hospital key. initiateData() needs that key, so it belongs after successLogin. Its
 * answers arrive in any order: flags hold the SMS numbers back until the hospital record is in the
 * model, and another flag keeps one load from reporting its failure twice.
 */
#include "helper/wrapper/StartupWrapper.h"

#include <QCollator>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <utility>

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SmsProviderRequest.h"
#include "helper/LoginHelper.h"
#include "helper/Utility.h"
#include "helper/alert/Alert.h"
#include "helper/wrapper/ConfigurationWrapper.h"
#include "model/ConfigurationModel.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "model/UserConfigurationModel.h"
#include "model/UserDataVo.h"
#include "model/VetPortabilityHospital.h"
#include "platform/amf/Record.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/XmlReading.h"
#include "platform/store/PasswordVault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "strandkit/utils/SimpleConfigration.h"
#include "vo/halverns/HalvernSettingDict.h"

namespace {
const QString kHospitalListMissing =
    QStringLiteral("Your hospital list don't exist, please contact your administrator");
// Key that stands in when the member has no hospital, so that the model still gets one.
constexpr double kFallbackHospitalKey = 54;
const QString kPasswordNotKept =
    QStringLiteral("This device has no keychain to keep your password in, so it is not kept: "
                   "your user name is remembered, and the password is asked at the next "
                   "sign-in.");

Record resultRecord(const QVariant& answer) {
    return Record::from(answer);
}

bool isSuccess(const QVariant& answer) {
    return resultRecord(answer).value(QStringLiteral("IsSuccess")).toBool();
}

QVariant resultOf(const QVariant& answer) {
    return resultRecord(answer).value(QStringLiteral("Result"));
}

// A list as the SOAP answer gives it: a list, one record, or a record wrapping either.
QVariantList entriesOf(const QVariant& value, int depth = 0) {
    // Levels 0 to 4 are looked at; anything wrapped deeper counts as no hospitals.
    if (depth > 4)
        return {};
    if (value.metaType().id() == QMetaType::QVariantList)
        return value.toList();
    if (!Record::isRecord(value))
        return {};
    const Record record = value.value<Record>();
    // This test comes before the unwrapping below: a record holding nothing but a HospitalId would
    // otherwise be opened and lost as a bare number.
    if (record.contains(QStringLiteral("HospitalId")))
        return {value};
    // A lone field is taken as a wrapper: a record whose only field holds the list [a, b] gives a
    // and b at depth 1. A record of several fields without HospitalId gives nothing.
    if (record.size() == 1)
        return entriesOf(record.value(record.keys().first()), depth + 1);
    return {};
}

QString textOf(const Record& record, const char* field) {
    return record.value(QString::fromLatin1(field)).toString();
}

// Puts the list into a copy, so that the member record kept in superUser or dummyUser does not
// change and can be used again with another list.
QVariant withOrganizations(const QVariant& memberRecord, const QVariantList& hospitals) {
    Record copy = Record::from(memberRecord).shallowCopy();
    copy.set(QStringLiteral("OrganizationList"), hospitals);
    return QVariant::fromValue(copy);
}

// Takes a date as it is or reads ISO text, with milliseconds first and without them second. Text
// that neither form reads gives an invalid QDateTime, which the caller stores as it is.
QDateTime dateTimeOf(const QVariant& value) {
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(value.toString(), Qt::ISODate);
    return parsed;
}
} // namespace

// Binds operations and handlers once. No arguments are set here, as the hospital key is known only
// after the sign-in; initiateData() and refreshCountAlert() set them right before they execute.
StartupWrapper::StartupWrapper(QObject* target)
    : WrapperBase(target)
    , services(ServiceLocator::getInstance())
    , model(ModelLocator::getInstance()) {
    diGetHospInfo = invoker("diGetHospInfo");
    diGetHospInfo->setOperation(bindOperation(services->applicationToolServices,
                                              &ApplicationToolService::GetHospitalInformation));
    diGetDashboardInfoStats = invoker("diGetDashboardInfoStats");
    diGetDashboardInfoStats->setOperation(bindOperation(
        services->applicationToolServices, &ApplicationToolService::GetDashboardInfoStats));
    diGetLastUpdate = invoker("diGetLastUpdate");
    diGetLastUpdate->setOperation(bindOperation(services->telumaReportServices,
                                                &TelumaReportService::GetHospitalLastUpdatedInfo));
    // The three take only the hospital key: they travel together.
    diInitLoad = new strandkit::ParalelTask(this);
    diInitLoad->setObjectName(QStringLiteral("diInitLoad"));
    diInitLoad->addTask(diGetHospInfo);
    diInitLoad->addTask(diGetDashboardInfoStats);
    diInitLoad->addTask(diGetLastUpdate);
    dlGetSiteConfiguration = invoker("dlGetSiteConfiguration");
    dlGetSiteConfiguration->setOperation(bindOperation(
        services->applicationToolServices, &ApplicationToolService::GetSiteConfiguration));
    dlGetSpecificSiteConfiguration = invoker("dlGetSpecificSiteConfiguration");
    dlGetSpecificSiteConfiguration->setOperation(bindOperation(
        services->applicationToolServices, &ApplicationToolService::GetSpecificSiteConfiguration));
    // The same operation as diGetDashboardInfoStats, but outside the group, so that
    // refreshCountAlert() can renew the counters without starting a whole hospital load.
    dlGetCountInfoStats = invoker("dlGetCountInfoStats");
    dlGetCountInfoStats->setOperation(bindOperation(
        services->applicationToolServices, &ApplicationToolService::GetDashboardInfoStats));

    diInitLoad->subscribe(&strandkit::Task::completed, this, &StartupWrapper::onInitLoadComplete);
    diInitLoad->subscribe(
        &strandkit::Task::faulted, this, "failed",
        [this](strandkit::Task*, const Fault& fault) { failInitiating(fault.message()); });
    diInitLoad->subscribe(&strandkit::Task::canceled, this, "failed",
                          [this](strandkit::Task*) { failInitiating({}); });
    // These settings go straight into the model as a fresh dictionary. Nothing waits for them, so
    // initiatingCompleted may come before they do.
    dlGetSiteConfiguration->subscribe(
        &strandkit::Task::completed, this, "dict", [this](strandkit::Task* task) {
            auto* dict = new HalvernSettingDict;
            dict->buildFromServiceResult(resultOf(task->resultObject()));
            model->HALVERN()->sethalvernsDict(dict);
        });
    dlGetSpecificSiteConfiguration->subscribe(&strandkit::Task::completed, this, "sms",
                                              [this](strandkit::Task* task) {
                                                  // Only stored here: onSpecificSiteConfiguration()
                                                  // reads it once the hospital's information is in the
                                                  // model.
                                                  m_smsAnswer = task->resultObject();
                                                  m_smsAnswered = true;
                                                  finishInitiatingWhenBothArrived();
                                              });
    // Without the SMS numbers the hospital is not fully loaded: say so instead of waiting, once
    // the hospital's information is in, as when they were asked after it.
    const auto smsFailed = [this](const QString& reason) {
        // Both flags are needed: m_smsAnswered lets the load go on, and m_smsFailed then sends it
        // to failInitiating() instead of the SMS settings.
        m_smsAnswer = QVariant();
        m_smsFailure = reason;
        m_smsAnswered = m_smsFailed = true;
        finishInitiatingWhenBothArrived();
    };
    dlGetSpecificSiteConfiguration->subscribe(
        &strandkit::Task::faulted, this, "sms",
        [smsFailed](strandkit::Task*, const Fault& fault) { smsFailed(fault.message()); });
    dlGetSpecificSiteConfiguration->subscribe(&strandkit::Task::canceled, this, "sms",
                                              [smsFailed](strandkit::Task*) { smsFailed({}); });
    dlGetCountInfoStats->subscribe(
        &strandkit::Task::completed, this, "counts",
        [this](strandkit::Task* task) { proceedCountMessage(task->resultObject()); });

    // One request for each list, so that the handler knows by its flag whose record the hospitals
    // belong to: false for the super user's full list, true for the placeholder list.
    hospitals = new HttpRequest(this);
    connect(hospitals, &HttpRequest::finished, this, [this] { onHospitalFile(hospitals, false); });
    dummyHospital = new HttpRequest(this);
    connect(dummyHospital, &HttpRequest::finished, this,
            [this] { onHospitalFile(dummyHospital, true); });

    hLogin = new LoginHelper(this);
    hLogin->setBaseURL(model->ORV_SERVICE_URL());
    connect(hLogin, &LoginHelper::invalidLogin, this, &StartupWrapper::invalidLogin);
    connect(hLogin, &LoginHelper::requireSecondary, this,
            [this] { Q_EMIT secondaryLogin(hLogin->secondaryQuestion()); });
    connect(hLogin, &LoginHelper::invalidSecondary, this,
            [this] { Q_EMIT invalidSecondary(hLogin->secondaryQuestion()); });
    // An accepted sign-in is not passed on at once: proceedLogin() has to fill the session model
    // first, and only then is successLogin or noHospitals sent.
    connect(hLogin, &LoginHelper::loginSuccess, this, &StartupWrapper::proceedLogin);
    connect(hLogin, &LoginHelper::connectionFailed, this, &StartupWrapper::signInFailed);
}

StartupWrapper::~StartupWrapper() = default;

strandkit::DelegateInvoker* StartupWrapper::invoker(const char* name) {
    auto* invoker = new strandkit::DelegateInvoker(this);
    invoker->setObjectName(QString::fromLatin1(name));
    return invoker;
}

void StartupWrapper::login(const QString& userName, const QString& password, bool remember) {
    // Kept for persistInfoForAutoLogin(), which runs only after the server has accepted them,
    // possibly after a secondary question and a list file.
    this->userName = userName;
    this->password = password;
    this->isRemember = remember;
    // Read again for each attempt, so that an address changed in the model since the constructor
    // ran is the one used.
    hLogin->setBaseURL(model->ORV_SERVICE_URL());
    hLogin->loginAlternate(userName, password);
    // The hospital's load starts on both gateways: their pings travel with the sign-in, so no
    // first call there waits a round trip for one.
    services->applicationToolServices->connectAhead();
    services->telumaReportServices->connectAhead();
}

// The attempt may be waiting for the sign-in or for either list file, so all three are stopped.
// onHospitalFile() drops an aborted request without a signal.
void StartupWrapper::cancelLogin() {
    hLogin->cancel();
    hospitals->abort();
    dummyHospital->abort();
}

// Continues the attempt begun by login(). The outcome comes back through the LoginHelper
// connections made in the constructor, so a wrong answer leads to invalidSecondary with a question
// again.
void StartupWrapper::secondaryQuestion(const QString& answer) {
    hLogin->secondary(answer);
}

// Swaps only the file name in the gateway's address: one that ends in app/gateway.aspx becomes
// app/hospitalList.xml.
QString StartupWrapper::fileBesidePracticeGateway(const QString& fileName) {
    return Utility::replaceFirst(ModelLocator::getInstance()->REMOTE_OBJECT_URL(),
                                 QStringLiteral("gateway.aspx"), fileName);
}

// Decides where the hospital list comes from. A super user's own record is set aside until the
// full list file arrives, and the session model stays untouched until then; for other members the
// list inside the record is used at once.
void StartupWrapper::proceedLogin(const QVariant& memberRecord) {
    // Drops the record of an earlier super user, so that it cannot be joined to this member's
    // sign-in.
    superUser.clear();
    const Record member = Record::from(Record::from(memberRecord).value(QStringLiteral("Member")));
    const quint32 memberId = member.value(QStringLiteral("MemberId")).toUInt();
    if (ModelLocator::SUPER_USER().contains(memberId)) {
        superUser = memberRecord;
        loadHospitalFile(hospitals, QStringLiteral("hospitalList.xml"), false);
        return;
    }
    populateUserData(memberRecord);
    persistInfoForAutoLogin();
    // populateUserData() has just filled this list, so it tells whether this member has a
    // hospital.
    if (!model->ALL_HOSPITAL().isEmpty()) {
        model->USER_DATA()->setisnonHospital(false);
        Q_EMIT successLogin();
    } else {
        // getDummyHospitals() builds the member again from this record, so it must be stored
        // before the signal that may lead there.
        dummyUser = memberRecord;
        Q_EMIT noHospitals();
    }
}

// Fills the session model from a record with a Member part and an OrganizationList part. Both the
// direct sign-in and the list files come through here, the latter with the list replaced by
// withOrganizations().
void StartupWrapper::populateUserData(const QVariant& memberRecord) {
    const Record record = Record::from(memberRecord);
    const Record member = Record::from(record.value(QStringLiteral("Member")));
    UserDataVo* user = model->USER_DATA();
    user->setFirstName(textOf(member, "FirstName"));
    user->setCommunity(textOf(member, "Community"));
    user->setLastName(textOf(member, "LastName"));
    user->setMemberId(member.value(QStringLiteral("MemberId")).toUInt());
    user->setMembershipType(textOf(member, "MembershipType"));
    user->setMembershipTypeId(member.value(QStringLiteral("MembershipTypeId")).toUInt());
    user->setUsername(textOf(member, "Username"));
    user->setUserNumber(member.value(QStringLiteral("UserNumber")).toInt());
    // Reads the id back from the user object, so it has to come after setMemberId().
    user->setisSuperUser(ModelLocator::SUPER_USER().contains(user->MemberId()));

    QList<VetPortabilityHospital*> hospitalList;
    for (const QVariant& entry : entriesOf(record.value(QStringLiteral("OrganizationList")))) {
        const Record organization = Record::from(entry);
        auto* hospital = new VetPortabilityHospital;
        hospital->setHospitalId(organization.value(QStringLiteral("HospitalId")).toDouble());
        // Trimmed before the sort, as a leading blank would otherwise influence the order and with
        // it the default hospital.
        hospital->setHospitalName(textOf(organization, "HospitalName").trimmed());
        hospitalList.append(hospital);
    }
    // Sorts by the rules of the locale, not by character codes. Equal names keep the order of the
    // answer, so the first hospital, which is the default, does not vary between sign-ins with the
    // same list.
    QCollator collator;
    std::stable_sort(hospitalList.begin(), hospitalList.end(),
                     [&collator](VetPortabilityHospital* a, VetPortabilityHospital* b) {
                         return collator.compare(a->HospitalName(), b->HospitalName()) < 0;
                     });
    model->setALL_HOSPITAL(hospitalList);

    // A saved choice counts only while it is still one of the member's hospitals.
    double key = hospitalList.isEmpty() ? kFallbackHospitalKey : hospitalList.first()->HospitalId();
    // The settings are looked up by the user name set above, so each user name has its own saved
    // hospital.
    if (UserConfigurationModel* settings =
            model->CONFIGURATION()->userConfiguration(user->Username())) {
        // With hospitals 7 and 12 in the list, a saved 12 is taken, while a saved 9 leaves the key
        // at the first hospital by name. With an empty list no saved key can match, and the
        // fallback stays.
        const double saved = settings->selectedHospitalId();
        const bool known =
            std::any_of(hospitalList.cbegin(), hospitalList.cend(),
                        [saved](VetPortabilityHospital* h) { return h->HospitalId() == saved; });
        if (saved > 0 && known)
            key = saved;
    }
    // The key goes to two places: the model keeps the double that the service calls use, the user
    // object an int.
    model->setHOSPITAL_KEY(key);
    user->setHospitalKey(int(key));
}

// Works with the credentials stored by login(). When the member did not ask to be remembered it
// changes nothing, so what was remembered earlier stays.
void StartupWrapper::persistInfoForAutoLogin() {
    if (!isRemember)
        return;
    ConfigurationModel* configuration = model->CONFIGURATION();
    configuration->setlastUsername(userName);
    // The password goes to the platform's keychain; the settings never hold it, not even
    // enciphered (a cipher text kept by an older version goes with this sign-in).
    configuration->setlastPasswordEncrypted(QString());
    // Remains false until the keychain has answered. If the program ends before that, the next
    // start finds a user name but no promise of a stored password.
    configuration->setisRememberLogin(false);
    strandkit::SimpleConfigration::saveConfiguration(configuration);
    // The callback captures this copy and not the wrapper: it may run after the wrapper is gone,
    // or after another login() has changed userName.
    const QString account = userName;
    PasswordVault::write(account, password, [account](PasswordVault::Outcome outcome) {
        ConfigurationModel* settings = ModelLocator::getInstance()->CONFIGURATION();
        // Another member may have signed in or out meanwhile.
        if (settings->lastUsername() != account)
            return;
        const bool kept = outcome == PasswordVault::Outcome::Done;
        // The flag follows the real outcome of the write, and the settings are saved a second time
        // because the save above stored false.
        settings->setisRememberLogin(kept);
        strandkit::SimpleConfigration::saveConfiguration(settings);
        if (!kept)
            Alert::show(kPasswordNotKept, QStringLiteral("Information"));
    });
}

// Meant for after noHospitals: the placeholder hospitals are joined to dummyUser, which is set
// just before that signal.
void StartupWrapper::getDummyHospitals() {
    loadHospitalFile(dummyHospital, QStringLiteral("dummyhospitalList.xml"), true);
}

void StartupWrapper::loadHospitalFile(HttpRequest* request, const QString& fileName, bool) {
    request->get(QUrl(fileBesidePracticeGateway(fileName)));
}

// Accepts only a document whose root is hospitals. The output list is written on full success
// alone, so after false the caller's list is as it was.
bool StartupWrapper::parseHospitalList(const QByteArray& xml, QVariantList* hospitalsOut) {
    QXmlStreamReader reader(xml);
    QVariantList found;
    if (!XmlReading::toRootElement(reader) || reader.name() != QLatin1String("hospitals"))
        return false;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("hospital")) {
            // Steps over an unknown element with all its children; without this the loop would go
            // down into it and take its children for list entries.
            reader.skipCurrentElement();
            continue;
        }
        Record hospital;
        const auto attributes = reader.attributes();
        for (const char* field : {"HospitalId", "HospitalName"})
            if (attributes.hasAttribute(QLatin1String(field)))
                hospital.set(QString::fromLatin1(field),
                             attributes.value(QLatin1String(field)).toString());
        // Child elements are read after the attributes and win over them: an attribute HospitalId
        // of 5 and a child HospitalId of 12 give 12.
        while (reader.readNextStartElement()) {
            const QString name = reader.name().toString();
            // Read for every child, wanted or not, because this also moves the reader past the end
            // tag. Nested markup inside a name adds its text instead of raising an error.
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (name == QLatin1String("HospitalId") || name == QLatin1String("HospitalName"))
                hospital.set(name, text);
        }
        // Turns the text into the number that the key comparison works with: "12" becomes 12, and
        // a missing or unreadable id becomes 0.
        hospital.set(QStringLiteral("HospitalId"),
                     hospital.value(QStringLiteral("HospitalId")).toDouble());
        found.append(QVariant::fromValue(hospital));
    }
    // The loop also ends on malformed XML, so the error shows only here. A file cut off halfway is
    // refused rather than taken as a shorter list.
    if (reader.hasError())
        return false;
    *hospitalsOut = found;
    return true;
}

// Second half of a sign-in that needed a list file: joins the hospitals to the stored member
// record and then goes on as proceedLogin() does for other members.
void StartupWrapper::onHospitalFile(HttpRequest* request, bool noHospitalRoad) {
    if (request->aborted())
        return; // the sign-in was cancelled
    QVariantList entries;
    // A failed transfer and an unreadable file are told to the member in the same words.
    if (!request->succeeded() || !parseHospitalList(request->body(), &entries)) {
        Q_EMIT signInFailed(kHospitalListMissing);
        return;
    }
    if (noHospitalRoad) {
        // An empty placeholder list would send the member round the same road for ever.
        if (entries.isEmpty()) {
            Q_EMIT signInFailed(kHospitalListMissing);
            return;
        }
        populateUserData(withOrganizations(dummyUser, entries));
        model->USER_DATA()->setisnonHospital(true);
    } else {
        populateUserData(withOrganizations(superUser, entries));
        model->USER_DATA()->setisnonHospital(false);
    }
    persistInfoForAutoLogin();
    // The model is asked, not the entries, as populateUserData() has rebuilt its list from them.
    if (!model->ALL_HOSPITAL().isEmpty()) {
        Q_EMIT successLogin();
    } else {
        // Only a super user whose list file holds no hospital gets here, since an empty
        // placeholder list was turned away above. The record moves to dummyUser so that
        // getDummyHospitals() has a member to work with.
        dummyUser = superUser;
        Q_EMIT noHospitals();
    }
}

// Starts the load of the hospital whose key is in the model. All state of the previous load is
// reset before the first call goes out, so that an old answer or failure is not counted for this
// one.
void StartupWrapper::initiateData() {
    m_loadFailureReported = false;
    // Lets a failure report that waits in the event loop see that a newer load has begun since.
    ++m_loadNumber;
    const double key = model->HOSPITAL_KEY();
    diGetHospInfo->setArguments(QVariantList{key});
    diGetDashboardInfoStats->setArguments(QVariantList{key});
    // This operation takes a list of keys as its one argument, hence two lists: for key 12 the
    // arguments are [[12]], where the others get [12].
    diGetLastUpdate->setArguments(QVariantList{QVariant(QVariantList{key})});
    dlGetSiteConfiguration->setArguments(QVariantList{key});
    // The SMS numbers take only the key too: asked beside the hospital's information and
    // applied once that is in the model.
    m_hospitalApplied = false;
    m_smsAnswered = m_smsFailed = false;
    m_smsFailure.clear();
    m_smsAnswer = QVariant();
    // The second argument names the settings wanted, so the answer need not carry the whole
    // dictionary that dlGetSiteConfiguration fetches.
    dlGetSpecificSiteConfiguration->setArguments(
        QVariantList{key, QVariantList{HalvernSettingDict::HOSPITAL_TWILIO_PHONE,
                                       HalvernSettingDict::HOSPITAL_TWILIO_SMS,
                                       HalvernSettingDict::ADMIN_SMS_REPLY}});
    // The calls the road waits for go first: a host takes only so many connections at once,
    // and the service descriptions are needed only later.
    diInitLoad->execute();
    dlGetSpecificSiteConfiguration->execute();
    dlGetSiteConfiguration->execute();
    services->memberService->loadWSDL();
    services->veDuzovNotesWebService->LoadWSDL();
    services->veDuzovService->LoadWSDL();
    services->permissionServices->loadWSDL();
}

// Called by both sides, the hospital's information and the SMS answer. The first to arrive finds
// the other flag unset and returns; the second carries on. After a reported failure neither does
// anything.
void StartupWrapper::finishInitiatingWhenBothArrived() {
    if (!m_hospitalApplied || !m_smsAnswered || m_loadFailureReported)
        return;
    // Closes the gate again, so that one load passes it only once.
    m_hospitalApplied = m_smsAnswered = false;
    if (std::exchange(m_smsFailed, false)) {
        failInitiating(std::exchange(m_smsFailure, QString()));
        return;
    }
    // Taken out of the member first: a slot of initiatingCompleted may start a new load, which
    // uses the same members.
    const QVariant answer = std::exchange(m_smsAnswer, QVariant());
    onSpecificSiteConfiguration(answer);
}

// Gives two lines without a reason and three with one, the reason standing between what failed and
// how to try again.
QString StartupWrapper::loadFailureText(const QString& reason, const QString& howToTryAgain) {
    QStringList lines{tr("The hospital's information could not be loaded.")};
    if (!reason.isEmpty())
        lines << reason;
    lines << howToTryAgain;
    return lines.join(QLatin1Char('\n'));
}

// A failing group first cancels itself, then reports the fault: one failed load, one event,
// with the fault's words when there is one (a cancellation waits a turn for them).
void StartupWrapper::failInitiating(const QString& reason) {
    if (m_loadFailureReported)
        return;
    if (reason.isEmpty()) {
        // The load is remembered by number, since a new one may begin before the timer runs; its
        // own state must then not be marked as failed.
        const quint64 load = m_loadNumber;
        // Zero delay puts this behind the current call. If the fault's words arrive in between,
        // the flag is already set and the empty report is dropped. With this as context, Qt drops
        // the call if the wrapper is destroyed.
        QTimer::singleShot(0, this, [this, load] {
            if (load == m_loadNumber && !m_loadFailureReported) {
                m_loadFailureReported = true;
                Q_EMIT initiatingFailed(QString());
            }
        });
        return;
    }
    // Set before the signal, as a slot may call initiateData() at once, which clears the flag for
    // the next load.
    m_loadFailureReported = true;
    Q_EMIT initiatingFailed(reason);
}

// The desktop settings are fetched only now, and the hospital goes into the model after them.
// Their failure does not stop the load, because the callback runs whatever the outcome.
void StartupWrapper::onInitLoadComplete() {
    // The loader is static and may call back after this wrapper is deleted; the guarded pointer is
    // null then.
    QPointer<StartupWrapper> self(this);
    ConfigurationWrapper::loadConfiguration([self] {
        if (!self)
            return;
        // Counters come first: proceedHospitalInformation() may end in initiatingCompleted, and
        // listeners should find them in the model by then.
        self->proceedCountMessage(self->diGetDashboardInfoStats->resultObject());
        self->proceedHospitalInformation();
    });
}

// Serves both the hospital load and refreshCountAlert(). An unsuccessful answer leaves the old
// counters in place and does not make the load fail.
void StartupWrapper::proceedCountMessage(const QVariant& countResult) {
    if (!isSuccess(countResult))
        return;
    const Record counts = Record::from(resultOf(countResult));
    HalvernsModel* halvern = model->HALVERN();
    // New messages and new requests share one counter: 3 messages and 2 requests show as 5.
    halvern->setclientMessageCount(counts.value(QStringLiteral("NewMessagesCount")).toInt() +
                                   counts.value(QStringLiteral("NewRequestCount")).toInt());
    halvern->sethealthLogCount(counts.value(QStringLiteral("PendingHealthLog")).toInt());
    halvern->setsurveyCount(counts.value(QStringLiteral("TodaySurveyCompleted")).toInt());
    halvern->setdashboardInfoCount(resultOf(countResult));
}

// Empty fields keep their place in the join: without a city, two blanks stand between the address
// and the country.
QString StartupWrapper::fullAddress(const QVariant& hospitalRecord) {
    const Record hospital = Record::from(hospitalRecord);
    QStringList parts;
    for (const char* field :
         {"HospitalAddress", "HospitalCity", "HospitalCountry", "HospitalState", "HospitalZip"})
        parts.append(textOf(hospital, field));
    return parts.join(QLatin1Char(' '));
}

void StartupWrapper::proceedHospitalInformation() {
    const QVariant answer = diGetHospInfo->resultObject();
    const QVariant result = resultOf(answer);
    // A call can complete and still bring no hospital. That ends the load as a failure, with
    // m_hospitalApplied left false so that the SMS answer cannot complete it.
    if (!isSuccess(answer) || !Record::isRecord(result)) {
        failInitiating(tr("The server did not return the hospital's information."));
        return;
    }
    Record hospital = result.value<Record>();
    hospital.set(QStringLiteral("FullAddress"), fullAddress(result));
    // One key was asked for, so only the first entry is read. Without an entry, the hospital
    // simply gets no DataLastUpdated from here.
    const QVariantList updates = resultOf(diGetLastUpdate->resultObject()).toList();
    if (!updates.isEmpty())
        hospital.set(
            QStringLiteral("DataLastUpdated"),
            dateTimeOf(Record::from(updates.first()).value(QStringLiteral("LastUpdated"))));
    model->setHOSPITAL(QVariant::fromValue(hospital));
    // Set only once the hospital is in the model, since this flag lets the SMS numbers be applied
    // and the load be completed.
    m_hospitalApplied = true;
    finishInitiatingWhenBothArrived();
}

// Last step of a hospital load: turns the stored answer into the sender numbers and reply settings
// of the model, then reports completion.
void StartupWrapper::onSpecificSiteConfiguration(const QVariant& answer) {
    HalvernSettingDict dict;
    dict.buildFromServiceResult(resultOf(answer));
    const QString fallback = ModelLocator::TWILIO_DEFAULT_NUMBER();
    // A setting that holds no phone number (an on/off value the dictionary reads as true)
    // is no sender: the deployment's number stands in, as for an empty one.
    auto number = [&dict, &fallback](const QString& key) {
        const QVariant value = dict.getValue(key);
        const bool text = value.metaType().id() != QMetaType::Bool;
        // A Bool or null value becomes empty text here, so that it is not tested as the word
        // "true" but falls through to the default number.
        const QString number = text && !value.isNull() ? value.toString() : QString();
        return SmsProviderRequest::isPhoneNumber(number) ? number : fallback;
    };
    const QVariant reply = dict.getValue(HalvernSettingDict::ADMIN_SMS_REPLY);
    // Off unless a setting says otherwise: a Bool counts as it is, and other values count as on
    // when their text is not empty.
    bool enabledReply = false;
    if (reply.metaType().id() == QMetaType::Bool)
        enabledReply = reply.toBool();
    else if (reply.isValid() && !reply.isNull())
        enabledReply = !reply.toString().isEmpty();
    model->setTwilioCallerId(number(HalvernSettingDict::HOSPITAL_TWILIO_PHONE));
    model->setTwilioSMSNumber(number(HalvernSettingDict::HOSPITAL_TWILIO_SMS));
    // Replies stay off with the deployment's default number, whatever the setting says. The test
    // reads the model, so it must follow setTwilioSMSNumber().
    if (model->TwilioSMSNumber() == fallback)
        enabledReply = false;
    model->setTwilioEnabledReply(enabledReply);
    const QVariant placement = dict.getValue(QStringLiteral("ADMIN_SMS_SENDER_LAYOUT"));
    model->setTwilioSMSSenderPlacement(placement.isValid() ? placement.toInt() : 0);
    // Sent last, so that a slot finds the hospital, the counters and the SMS settings in place.
    Q_EMIT initiatingCompleted();
}

// Asks for the hospital that is current now; the answer reaches proceedCountMessage() through the
// "counts" subscription. A failed call leaves the shown counters alone.
void StartupWrapper::refreshCountAlert() {
    dlGetCountInfoStats->setArguments(QVariantList{model->HOSPITAL_KEY()});
    dlGetCountInfoStats->execute();
}
