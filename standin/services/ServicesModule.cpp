#include "services/ServicesModule.h"

#include <QJsonArray>

#include "StandinServer.h"
#include "bussiness/OperationTable.h"
#include "bussiness/ServiceCatalog.h"
#include "gateway/AmfGateway.h"
#include "gateway/StandinJson.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "vo/ValueObjectAliases.h"

namespace {
bool argumentMatches(const QVariant& argument, const QJsonValue& expected) {
    if (expected.isDouble())
        return argument.canConvert<double>() && argument.toDouble() == expected.toDouble();
    if (expected.isBool())
        return argument.typeId() == QMetaType::Bool && argument.toBool() == expected.toBool();
    if (expected.isNull())
        return !argument.isValid() || argument.isNull();
    return argument.toString() == expected.toString();
}

bool caseApplies(const QJsonObject& when, const GatewayCall& call) {
    for (auto it = when.begin(); it != when.end(); ++it) {
        bool ok = false;
        const int index = it.key().toInt(&ok);
        if (!ok || index < 0 || index >= call.arguments.size() ||
            !argumentMatches(call.arguments[index], it.value()))
            return false;
    }
    return true;
}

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

QVariant ServicesModule::answer(const QJsonObject& operations, const QStringList& names,
                                const GatewayCall& call) {
    for (const QString& name : names) {
        const QJsonValue value = operations.value(name);
        if (!value.isObject())
            continue;
        const QJsonObject entry = value.toObject();
        for (const QJsonValue& item : entry.value(QLatin1String("cases")).toArray())
            if (caseApplies(item.toObject().value(QLatin1String("when")).toObject(), call))
                return answerOf(item.toObject());
        return answerOf(entry);
    }
    return successRecord();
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
                const QJsonObject operations =
                    owner->data(file).toObject().value(QLatin1String("operations")).toObject();
                return answer(operations, names, call);
            });
        }
    }
}
