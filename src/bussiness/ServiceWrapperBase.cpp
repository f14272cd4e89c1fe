/*
 * Turns a wrapper's method call into a remote call. The constructor creates one channel object per
 * catalog endpoint, and derived classes then pick theirs by index. Each call, through send() or
 * invoke(), ends in sendArgs(), which finds the operation in the class's table, builds the wire
 * arguments from the caller's values and the current session, and passes them to a RemoteObject or
 * a WebService. The caller gets a token in every case; a call that cannot be routed gets one that
 * faults a moment later.
 */
#include "bussiness/ServiceWrapperBase.h"

#include <QTimer>

#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/soap/WebService.h"

namespace {
// Reads the address as it is now, so a result kept by a channel goes stale when the model changes;
// applyAddresses() refreshes it. SOAP gateways yield an empty string here and are served by
// soapDescriptionAddress().
QString gatewayAddress(ServiceCatalog::Gateway gateway) {
    const ModelLocator* model = ModelLocator::getInstance();
    switch (gateway) {
    case ServiceCatalog::Gateway::Practice:
        return model->REMOTE_OBJECT_URL();
    case ServiceCatalog::Gateway::Website:
        return model->REMOTE_HALVERN_URL();
    case ServiceCatalog::Gateway::ReviewService:
        return DeploymentSettings::instance().reviewServiceEndpoint();
    default:
        return QString();
    }
}
} // namespace

// The table is kept by reference and must outlive the wrapper; the derived classes pass a
// function-local static.
ServiceWrapperBase::ServiceWrapperBase(const QString& className, const OperationTable& table,
                                       QObject* parent)
    : QObject(parent)
    , m_className(className)
    , m_table(table) {
    // Q_ASSERT_X is compiled out when QT_NO_DEBUG is defined, so a faulty table stops debug builds
    // only, with each problem on its own line.
    Q_ASSERT_X(table.problems().isEmpty(), "ServiceWrapperBase",
               qPrintable(table.problems().join(QLatin1Char('\n'))));
    // Must happen in the base constructor: derived classes initialise their service fields with
    // remote(0) right after it, and would get null from an empty channel list.
    createChannels();
    // The gateways follow the session model's addresses (the review service's does not).
    ModelLocator* model = ModelLocator::getInstance();
    // Both signals lead to the same slot, which reads every address afresh, so it does not matter
    // which one changed.
    connect(model, &ModelLocator::REMOTE_OBJECT_URLChanged, this,
            &ServiceWrapperBase::applyAddresses);
    connect(model, &ModelLocator::REMOTE_HALVERN_URLChanged, this,
            &ServiceWrapperBase::applyAddresses);
}

// The channel objects are QObject children of the wrapper and are deleted with it; the QPointers
// in m_channels own nothing.
ServiceWrapperBase::~ServiceWrapperBase() = default;

// With no user in the model the user values keep their defaults and only hospitalKey is filled. A
// fresh copy is made per call, so a change of user or hospital takes effect with the next call.
SessionValues ServiceWrapperBase::session() {
    const ModelLocator* model = ModelLocator::getInstance();
    SessionValues values;
    values.hospitalKey = model->HOSPITAL_KEY();
    if (const UserDataVo* user = model->USER_DATA()) {
        values.username = user->Username();
        values.memberId = user->MemberId();
        values.userNumber = user->UserNumber();
        values.firstName = user->FirstName();
        values.lastName = user->LastName();
    }
    return values;
}

// An empty result tells sendArgs() that there is no description to load.
QString ServiceWrapperBase::soapDescriptionAddress(ServiceCatalog::Gateway gateway) {
    const ModelLocator* model = ModelLocator::getInstance();
    switch (gateway) {
    case ServiceCatalog::Gateway::NotesWebService:
        return model->WSDL_WS_NOTES();
    case ServiceCatalog::Gateway::VeDuzovWebService:
        return model->WSDL_WS_VeDUZOV();
    default:
        return QString();
    }
}

// Channel indexes follow the order of the endpoints in the catalog entry. remote(), webService()
// and the channel numbers in the operation tables rely on it, so reordering the endpoints reroutes
// calls.
void ServiceWrapperBase::createChannels() {
    const ServiceCatalog::Entry* entry = ServiceCatalog::find(m_className);
    Q_ASSERT_X(entry, "ServiceWrapperBase", qPrintable(m_className));
    // Where the assertion is compiled out, an unknown class name leaves the wrapper without
    // channels, and its calls then end in failedToken().
    if (!entry)
        return;
    for (const ServiceCatalog::Endpoint& endpoint : entry->endpoints) {
        QObject* object = nullptr;
        if (endpoint.isSoap()) {
            // Gets no address yet; sendArgs() loads the description when a call needs it.
            auto* service = new WebService(this);
            connect(service, &WebService::faultOccurred, this,
                    [](const Fault& fault, AsyncToken*) { ModelLocator::FaultHandler(fault); });
            object = service;
        } else {
            auto* service = new RemoteObject(gatewayAddress(endpoint.gateway), endpoint.destination,
                                             endpoint.source, this);
            connect(service, &RemoteObject::faultOccurred, this,
                    [](const Fault& fault, AsyncToken*) { ModelLocator::FaultHandler(fault); });
            object = service;
        }
        object->setObjectName(endpoint.field);
        // The endpoint is stored beside the object because its gateway is needed later to look up
        // the address again.
        m_channels.append({endpoint, object});
    }
}

// SOAP channels fail the cast and are passed over; their description address is read from the
// model when it is loaded.
void ServiceWrapperBase::applyAddresses() {
    for (const Channel& channel : m_channels) {
        if (channel.endpoint.gateway == ServiceCatalog::Gateway::ReviewService)
            continue; // fixed when the wrapper was built
        if (auto* service = qobject_cast<RemoteObject*>(channel.object.data()))
            service->setEndpoint(gatewayAddress(channel.endpoint.gateway));
    }
}

void ServiceWrapperBase::connectAhead() {
    for (const Channel& channel : m_channels)
        if (auto* service = qobject_cast<RemoteObject*>(channel.object.data()))
            service->connectAhead();
}

// An entry is null if its object was deleted elsewhere, since QPointer clears itself; positions
// stay aligned with the indexes.
QList<QObject*> ServiceWrapperBase::channels() const {
    QList<QObject*> objects;
    for (const Channel& channel : m_channels)
        objects.append(channel.object.data());
    return objects;
}

QObject* ServiceWrapperBase::channel(const QString& field) const {
    for (const Channel& channel : m_channels)
        if (channel.endpoint.field == field)
            return channel.object.data();
    return nullptr;
}

// Gives null for an index past the end and for a SOAP channel. The index must not be negative, as
// only the upper bound is checked.
RemoteObject* ServiceWrapperBase::remote(int index) const {
    return index < m_channels.size() ? qobject_cast<RemoteObject*>(m_channels[index].object)
                                     : nullptr;
}

WebService* ServiceWrapperBase::webService(int index) const {
    return index < m_channels.size() ? qobject_cast<WebService*>(m_channels[index].object)
                                     : nullptr;
}

// Derived methods pass __func__, so the C++ method name must equal the table's method name;
// renaming just one of them makes the call fault as an unknown operation.
AsyncToken* ServiceWrapperBase::send(const char* method, std::initializer_list<Arg> arguments) {
    return sendArgs(QString::fromLatin1(method), QList<Arg>(arguments));
}

AsyncToken* ServiceWrapperBase::invoke(const QString& methodName, const QVariantList& arguments) {
    QList<Arg> args;
    for (const QVariant& value : arguments)
        args.append(Arg(value));
    return sendArgs(methodName, args);
}

namespace {
// Matches anywhere in the name and in any case: hospitalIds and HomeHospital match, hospKey does
// not.
bool namesHospital(const QString& name) {
    return name.contains(QLatin1String("hospital"), Qt::CaseInsensitive);
}

// A record (or map) sent whole that has a hospital field, at the top or one level down.
bool recordNamesHospital(const QVariant& value, int depth = 0) {
    // Depth 0 is the argument itself and 1 a record inside it. {client: {hospitalId: 5}} is found
    // at depth 1; one more level of nesting is not looked into, and neither are lists.
    if (depth > 1)
        return false;
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        for (const QString& key : record.keys())
            if (namesHospital(key) || recordNamesHospital(record.value(key), depth + 1))
                return true;
    } else if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (namesHospital(it.key()) || recordNamesHospital(it.value(), depth + 1))
                return true;
    }
    return false;
}

// A function-local static is built on first use, so the watcher can be set during start-up
// regardless of initialisation order.
ServiceWrapperBase::HospitalCallWatcher& hospitalCallWatcher() {
    static ServiceWrapperBase::HospitalCallWatcher watcher;
    return watcher;
}
} // namespace

// Replaces the previous watcher; an empty function turns the notice off.
void ServiceWrapperBase::setHospitalCallWatcher(HospitalCallWatcher watcher) {
    hospitalCallWatcher() = std::move(watcher);
}

// Goes from the declared parameters to the wire layout and last to the actual values, since only
// the last step has to open records. AddLogActivity, for example, is settled by its hospitalId
// parameter.
bool ServiceWrapperBase::isAboutHospital(const OperationTable::Operation& operation,
                                         const QVariantList& wire) {
    for (const OperationTable::Param& param : operation.params)
        if (param.hospital || namesHospital(param.name))
            return true;
    // Catches calls that take no hospital from the caller but send one from the session or out of
    // a record's field.
    for (const OperationTable::Value& value : operation.wire)
        if ((value.kind == OperationTable::Value::Kind::Session &&
             value.session.startsWith(QLatin1String("$hosp"))) ||
            (value.kind == OperationTable::Value::Kind::Field && namesHospital(value.field)))
            return true;
    for (const QVariant& argument : wire)
        if (recordNamesHospital(argument))
            return true;
    return false;
}

AsyncToken* ServiceWrapperBase::sendArgs(const QString& method, const QList<Arg>& arguments) {
    const OperationTable::Operation* operation = m_table.find(method);
    if (!operation)
        return failedToken(method,
                           QStringLiteral("%1 has no operation %2.").arg(m_className, method));
    // Name and arguments are local copies, so adjust can change them without touching the table
    // shared by all instances of the class.
    QString wireName = operation->wireName;
    QVariantList wire = m_table.wireArguments(*operation, arguments, session());
    if (operation->adjust)
        operation->adjust(wireName, wire);
    // Comes after adjust, so the check sees the arguments as they will be sent. The watcher is
    // tested first to spare the search when none is set.
    if (hospitalCallWatcher() && isAboutHospital(*operation, wire))
        hospitalCallWatcher()();
    QObject* target = operation->channel < m_channels.size()
                          ? m_channels[operation->channel].object.data()
                          : nullptr;
    if (auto* service = qobject_cast<RemoteObject*>(target))
        return service->send(wireName, wire);
    if (auto* service = qobject_cast<WebService*>(target)) {
        // A description that never loaded, or whose load failed, is asked for again: the call
        // waits for it and faults when it cannot be had, instead of waiting for nothing.
        if (!service->isReady() && !service->isLoading()) {
            const QString description =
                soapDescriptionAddress(m_channels[operation->channel].endpoint.gateway);
            if (!description.isEmpty())
                service->loadWsdl(QUrl(description));
        }
        return service->send(wireName, wire);
    }
    return failedToken(wireName,
                       QStringLiteral("%1 has no remote service for %2.").arg(m_className, method));
}

void ServiceWrapperBase::cancelOperation(const QString& methodName) {
    const OperationTable::Operation* operation = m_table.find(methodName);
    if (!operation || operation->channel >= m_channels.size())
        return;
    QObject* target = m_channels[operation->channel].object.data();
    // adjust may have sent the call under another name, so each possible wire name is cancelled.
    for (const QString& wireName : operation->wireNames) {
        if (auto* service = qobject_cast<RemoteObject*>(target))
            service->cancel(wireName);
        else if (auto* service = qobject_cast<WebService*>(target))
            service->cancel(wireName);
    }
}

void ServiceWrapperBase::cancelAll() {
    for (const QString& method : operationNames())
        cancelOperation(method);
}

// The zero timer delays the fault until control is back in the event loop, giving the caller time
// to attach responders. The token deletes itself afterwards, so it must not be kept; if it dies
// earlier, the timer call is dropped.
AsyncToken* ServiceWrapperBase::failedToken(const QString& operation, const QString& text) {
    auto* token = new AsyncToken(operation, {}, this);
    QTimer::singleShot(0, token, [token, text] {
        token->applyFault(Fault::make(QStringLiteral("Client.NoSuchOperation"), text));
        token->deleteLater();
    });
    return token;
}
