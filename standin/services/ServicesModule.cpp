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
#include "vo/ValueObjectAliases.h"

namespace {
QVariant answerOf(const QJsonObject& entry) {
    if (entry.contains(QLatin1String("fault"))) {
        const QJsonObject fault = entry.value(QLatin1String("fault")).toObject();
        return QVariant::fromValue(
            Fault::make(fault.value(QLatin1String("faultCode")).toString(),
                        fault.value(QLatin1String("faultString")).toString(),
                        fault.value(QLatin1String("faultDetail")).toString()));
    }
    return standinJsonToVariant(entry.value(QLatin1String("result")));
}
} // namespace

QVariant ServicesModule::successRecord() {
    Record record;
    record.set(QStringLiteral("IsSuccess"), true);
    record.set(QStringLiteral("Result"), QVariant());
    record.set(QStringLiteral("PageCount"), 0);
    record.set(QStringLiteral("RecordCount"), 0);
    record.set(QStringLiteral("Message"), QString(0, QChar()));
    return QVariant::fromValue(record);
}

QString ServicesModule::sourceOf(const QString& className, const QString& field) {
    const ServiceCatalog::Entry* entry = ServiceCatalog::find(className);
    if (!entry)
        return QString();
    for (const ServiceCatalog::Endpoint& endpoint : entry->endpoints)
        if (endpoint.field == field)
            return endpoint.source;
    return QString();
}

QJsonObject ServicesModule::entryFor(const QJsonObject& operations, const QStringList& names,
                                     const GatewayCall& call, QJsonArray* changes) {
    for (const QString& name : names) {
        const QJsonValue value = operations.value(name);
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        QJsonObject chosen = entry;
        for (const QJsonValue& item : entry.value(QLatin1String("cases")).toArray())
            if (SampleArguments::caseApplies(
                    item.toObject().value(QLatin1String("when")).toObject(), call.arguments)) {
                chosen = item.toObject();
                break;
            }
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

QVariant ServicesModule::answer(const QJsonObject& operations, const QStringList& names,
                                const GatewayCall& call) {
    const QJsonObject entry = entryFor(operations, names, call, nullptr);
    return entry.isEmpty() ? successRecord() : answerOf(entry);
}

QVariant ServicesModule::answerAndKeepChanges(StandinServer& server, const QString& file,
                                              const QStringList& names, const GatewayCall& call) {
    const QJsonObject operations =
        server.data(file).toObject().value(QLatin1String("operations")).toObject();
    QJsonArray changes;
    const QJsonObject entry = entryFor(operations, names, call, &changes);
    if (entry.isEmpty())
        return successRecord();
    const QVariant result = answerOf(entry);
    // A refused call changes nothing.
    const bool refused = result.metaType() == QMetaType::fromType<Fault>() ||
                         (Record::isRecord(result) &&
                          Record::from(result).value(QStringLiteral("IsSuccess"), true) == false);
    if (!refused && !changes.isEmpty())
        SampleChanges::apply(server, file, changes, call.arguments);
    return result;
}

void ServicesModule::install(StandinServer& server) {
    ValueObjectAliases::registerAll();
    AmfGateway& gateway = AmfGateway::of(server);
    StandinServer* owner = &server;
    for (const ServiceCatalog::Entry& entry : ServiceCatalog::entries()) {
        // Methods that share one wire operation share its answer (first method first).
        QHash<QString, QStringList> namesByWire;
        QStringList order;
        for (const OperationTable::Operation& operation : entry.operations().operations()) {
            const ServiceCatalog::Endpoint& endpoint = entry.endpoints.at(operation.channel);
            if (endpoint.isSoap())
                continue;
            for (const QString& wireName : operation.wireNames) {
                const QString key = endpoint.source + QLatin1Char('\n') + wireName;
                if (!namesByWire.contains(key))
                    order.append(key);
                namesByWire[key].append(operation.method);
            }
        }
        const QString file = QStringLiteral("services/") + entry.className;
        for (const QString& key : std::as_const(order)) {
            const QString source = key.section(QLatin1Char('\n'), 0, 0);
            const QString wireName = key.section(QLatin1Char('\n'), 1);
            QStringList names = namesByWire.value(key);
            if (!names.contains(wireName))
                names.append(wireName);
            gateway.addOperation(source, wireName, [owner, file, names](const GatewayCall& call) {
                return answerAndKeepChanges(*owner, file, names, call);
            });
        }
    }
}
