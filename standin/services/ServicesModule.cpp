#include "services/ServicesModule.h"

#include <QJsonArray>

#include "StandinServer.h"
#include "bussiness/OperationTable.h"
#include "bussiness/ServiceCatalog.h"
#include "gateway/AmfGateway.h"
#include "gateway/StandinJson.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "services/SampleArguments.h"
#include "services/SampleChanges.h"
#include "services/SampleFilters.h"
#include "services/SampleWorld.h"
#include "vo/ValueObjectAliases.h"

namespace {
// Where the call carries the hospital it asks about: the wire position of a hospital
// parameter or of the session's hospital key, else -1.
int hospitalPosition(const OperationTable::Operation& operation) {
    // The first match in wire order wins, whichever of the three kinds it is, so a session key
    // ahead of a hospital parameter hides that parameter.
    for (int i = 0; i < operation.wire.size(); ++i) {
        const OperationTable::Value& value = operation.wire.at(i);
        if (value.kind == OperationTable::Value::Kind::Session &&
            value.session.startsWith(QLatin1String("$hosp")))
            return i;
        // The range check comes first because `at` must not be given an index outside the
        // parameter list.
        if (value.kind == OperationTable::Value::Kind::Param && value.param >= 0 &&
            value.param < operation.params.size()) {
            const OperationTable::Param& param = operation.params.at(value.param);
            // A parameter of list type is passed over even when its name fits, since one hospital
            // id is wanted here.
            if (param.type != ArgType::List && (param.name == QLatin1String("hospitalId") ||
                                                param.name == QLatin1String("hospital")))
                return i;
        }
        if (value.kind == OperationTable::Value::Kind::Field &&
            value.field == QLatin1String("HospitalId"))
            return i;
    }
    return -1;
}

// The hospital id a call asks about, as text ("" when it names none): its hospital argument,
// else the HospitalId of its first record argument that has one.
QString hospitalOf(const GatewayCall& call, int position) {
    // Stays invalid until something is found, and an invalid value ends as "" below.
    QVariant hospital;
    if (position >= 0 && position < call.arguments.size())
        hospital = call.arguments.at(position);
    // The argument at the position may be a whole record, and then the id is taken from inside it.
    if (Record::isRecord(hospital))
        hospital = Record::from(hospital).value(QStringLiteral("HospitalId"));
    // The search through the arguments runs only for a position of -1. A known position that lies
    // past the arguments sent gives "" and no search. Paths are tried as "0.HospitalId",
    // "1.HospitalId" and so on, up to the first valid value.
    for (qsizetype i = 0; !hospital.isValid() && position < 0 && i < call.arguments.size(); ++i) {
        const QVariantList found = SampleArguments::resolve(
            call.arguments, QString::number(i) + QStringLiteral(".HospitalId"));
        if (!found.isEmpty())
            hospital = found.first();
    }
    // Going through a number gives one spelling for the lookup under "hospitals": 102, 102.0 and
    // "102" all become "102". Text that is not a number gives "".
    bool ok = false;
    const double id = hospital.toDouble(&ok);
    return ok ? QString::number(qint64(id)) : QString();
}

// Turns the chosen entry into the value sent back. A "fault" key wins over everything else in the
// entry, so a "result" beside it is not looked at.
QVariant answerOf(const QJsonObject& entry, const StandinServer& server, const QString& file,
                  const GatewayCall& call, const QString& hospital) {
    if (entry.contains(QLatin1String("fault"))) {
        const QJsonObject fault = entry.value(QLatin1String("fault")).toObject();
        return QVariant::fromValue(
            Fault::make(fault.value(QLatin1String("faultCode")).toString(),
                        fault.value(QLatin1String("faultString")).toString(),
                        fault.value(QLatin1String("faultDetail")).toString()));
    }
    // The world's facts first, so that filters and counts see the rows they make.
    QJsonValue result = SampleFilters::counted(
        SampleFilters::expanded(SampleWorld::resolved(entry.value(QLatin1String("result")), server,
                                                      file, call.arguments, hospital),
                                call.arguments),
        server, file, hospital);
    // Narrowing comes last, on rows whose world facts are already filled in, so a filter can test
    // fields that the sample file itself does not spell out.
    if (entry.contains(QLatin1String("filter")))
        result = SampleFilters::apply(result, entry.value(QLatin1String("filter")), call.arguments);
    return standinJsonToVariant(result);
}
} // namespace

// The reply for an operation without an entry. Its Message is an empty string that is not null,
// which a default QString would be.
QVariant ServicesModule::successRecord() {
    Record record;
    record.set(QStringLiteral("IsSuccess"), true);
    record.set(QStringLiteral("Result"), QVariant());
    record.set(QStringLiteral("PageCount"), 0);
    record.set(QStringLiteral("RecordCount"), 0);
    record.set(QStringLiteral("Message"), QString(0, QChar()));
    return QVariant::fromValue(record);
}

// Gives "" both for a class the catalog does not hold and for a field that none of its endpoints
// has.
QString ServicesModule::sourceOf(const QString& className, const QString& field) {
    const ServiceCatalog::Entry* entry = ServiceCatalog::find(className);
    if (!entry)
        return QString();
    for (const ServiceCatalog::Endpoint& endpoint : entry->endpoints)
        if (endpoint.field == field)
            return endpoint.source;
    return QString();
}

// Names are tried in order and the first one with an object value decides, even if none of its
// cases applies. An empty object comes back when no name fits, and `changes`, which may be null,
// is then emptied.
QJsonObject ServicesModule::entryFor(const QJsonObject& operations, const QStringList& names,
                                     const GatewayCall& call, QJsonArray* changes,
                                     const QString& hospital) {
    for (const QString& name : names) {
        const QJsonValue value = operations.value(name);
        if (!value.isObject())
            continue;
        // A hospital with answers of its own answers from them.
        QJsonObject entry = value.toObject();
        // The hospital's own entry replaces the general one as a whole: cases, filter and changes
        // of the general entry are not merged in.
        const QJsonValue own = entry.value(QLatin1String("hospitals")).toObject().value(hospital);
        if (!hospital.isEmpty() && own.isObject())
            entry = own.toObject();
        // With no case that applies, the entry itself answers. Both are copies, so the filter
        // inserted below does not reach the server's data.
        QJsonObject chosen = entry;
        for (const QJsonValue& item : entry.value(QLatin1String("cases")).toArray())
            if (SampleArguments::caseApplies(
                    item.toObject().value(QLatin1String("when")).toObject(), call.arguments)) {
                chosen = item.toObject();
                break;
            }
        // A case narrows its rows as the operation does, unless it says otherwise.
        if (!chosen.contains(QLatin1String("filter")) && entry.contains(QLatin1String("filter")))
            chosen.insert(QLatin1String("filter"), entry.value(QLatin1String("filter")));
        // The test is for the key and not for content, so a case with "changes": [] turns the
        // operation's changes off, while a case without the key takes them over.
        if (changes)
            *changes = (chosen.contains(QLatin1String("changes")) ? chosen : entry)
                           .value(QLatin1String("changes"))
                           .toArray();
        return chosen;
    }
    if (changes)
        *changes = QJsonArray();
    return QJsonObject();
}

// The answer is built before the changes are applied, so it shows the data as it stood when the
// call came in. Swapping the two steps would also let a refused call leave its changes behind.
QVariant ServicesModule::answerAndKeepChanges(StandinServer& server, const QString& file,
                                              const QStringList& names, const GatewayCall& call,
                                              int hospitalArgument) {
    const QJsonObject operations =
        server.data(file).toObject().value(QLatin1String("operations")).toObject();
    QJsonArray changes;
    const QString hospital = hospitalOf(call, hospitalArgument);
    const QJsonObject entry = entryFor(operations, names, call, &changes, hospital);
    // Leaves before any change is applied.
    if (entry.isEmpty())
        return successRecord();
    const QVariant result = answerOf(entry, server, file, call, hospital);
    // A refused call changes nothing.
    const bool refused = result.metaType() == QMetaType::fromType<Fault>() ||
                         (Record::isRecord(result) &&
                          Record::from(result).value(QStringLiteral("IsSuccess"), true) == false);
    // A refusal is a Fault or a record whose IsSuccess is false. A record without that field, or a
    // plain value such as a list, counts as success.
    if (!refused && !changes.isEmpty())
        SampleChanges::apply(server, file, changes, call.arguments, hospital);
    return result;
}

// The handlers keep a plain pointer to the server, so it must outlive the gateway's use of them.
void ServicesModule::install(StandinServer& server) {
    ValueObjectAliases::registerAll();
    AmfGateway& gateway = AmfGateway::of(server);
    StandinServer* owner = &server;
    for (const ServiceCatalog::Entry& entry : ServiceCatalog::entries()) {
        // Methods that share one wire operation share its answer (first method first).
        QHash<QString, QStringList> namesByWire;
        // Filled by the first method seen for a key, so methods that share a wire operation also
        // share that method's hospital position.
        QHash<QString, int> hospitalByWire;
        // QHash has no dependable order, so this list keeps the keys in the order they were met.
        QStringList order;
        for (const OperationTable::Operation& operation : entry.operations().operations()) {
            const ServiceCatalog::Endpoint& endpoint = entry.endpoints.at(operation.channel);
            // SOAP endpoints get no handler on this gateway.
            if (endpoint.isSoap())
                continue;
            for (const QString& wireName : operation.wireNames) {
                // Source and wire name are joined by a line break and split at the first one
                // below. The same wire name under two sources thus stays two operations.
                const QString key = endpoint.source + QLatin1Char('\n') + wireName;
                if (!namesByWire.contains(key)) {
                    order.append(key);
                    hospitalByWire.insert(key, hospitalPosition(operation));
                }
                namesByWire[key].append(operation.method);
            }
        }
        const QString file = QStringLiteral("services/") + entry.className;
        for (const QString& key : std::as_const(order)) {
            const QString source = key.section(QLatin1Char('\n'), 0, 0);
            const QString wireName = key.section(QLatin1Char('\n'), 1);
            QStringList names = namesByWire.value(key);
            // The wire name is the last fallback: methods A and B sharing wire name "getX" give
            // the names A, B, getX, tried in that order.
            if (!names.contains(wireName))
                names.append(wireName);
            const int hospital = hospitalByWire.value(key);
            gateway.addOperation(
                source, wireName, [owner, file, names, hospital](const GatewayCall& call) {
                    return answerAndKeepChanges(*owner, file, names, call, hospital);
                });
        }
    }
}
