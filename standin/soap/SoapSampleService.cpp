/*
 * Builds a SOAP service description out of a sample-data object and registers it on the server.
 * The service's path, types, inputs and result types are taken once, when it is described. Each
 * operation's handler instead looks its answer up in the server's data again on every call, by
 * data name and operation name. Replacing that data therefore changes answers, but not the
 * operations or types already registered.
 */
#include "soap/SoapSampleService.h"

#include <QJsonArray>

#include "StandinServer.h"
#include "gateway/StandinJson.h"
#include "member/MemberDirectory.h"
#include "soap/SoapServiceModule.h"

namespace {
// A row is [name, type, repeated]. Reading past the end of a JSON array gives an undefined value,
// so ["text"] alone becomes a non-repeated s:string field.
QList<SoapField> fieldsOf(const QJsonArray& rows) {
    QList<SoapField> fields;
    for (const QJsonValue& row : rows) {
        const QJsonArray parts = row.toArray();
        fields.append({parts.at(0).toString(), parts.at(1).toString(QStringLiteral("s:string")),
                       parts.at(2).toBool(false)});
    }
    return fields;
}

// The first case whose arguments all match, else the operation itself.
QJsonObject answerOf(const QJsonObject& operation, const SoapCall& call) {
    for (const QJsonValue& entry : operation.value(QStringLiteral("cases")).toArray()) {
        const QJsonObject when = entry.toObject().value(QStringLiteral("when")).toObject();
        bool matches = true;
        for (auto it = when.begin(); it != when.end() && matches; ++it) {
            // Seventeen digits keep whole numbers in plain form: 1234567 is compared as "1234567",
            // where the default six digits would give "1.23457e+06".
            const QString expected = it.value().isString()
                                         ? it.value().toString()
                                         : QString::number(it.value().toDouble(), 'g', 17);
            matches = call.text(it.key()).trimmed() == expected;
        }
        // An empty or absent "when" leaves matches true, so such a case answers every call that
        // reaches it and hides the cases after it.
        if (matches)
            return entry.toObject();
    }
    return operation;
}
} // namespace

SoapServiceDescription SoapSampleService::describe(StandinServer& server, const QString& dataName,
                                                   const QJsonObject& file) {
    SoapServiceDescription service;
    service.path = file.value(QStringLiteral("path")).toString();
    service.serviceName = file.value(QStringLiteral("serviceName")).toString();
    service.targetNamespace = file.value(QStringLiteral("namespace")).toString();
    if (file.value(QStringLiteral("session")).toBool())
        service.authorize = MemberDirectory::signedInGuard(server);
    const QJsonObject types = file.value(QStringLiteral("types")).toObject();
    // QJsonObject iterates by sorted key, so types, and operations below, are listed in key order,
    // not in the order of the file.
    for (auto it = types.begin(); it != types.end(); ++it)
        service.types.append({it.key(), fieldsOf(it.value().toArray())});
    const QJsonObject operations = file.value(QStringLiteral("operations")).toObject();
    for (auto it = operations.begin(); it != operations.end(); ++it) {
        const QJsonObject operation = it.value().toObject();
        const QString name = it.key();
        const QString resultType = operation.value(QStringLiteral("resultType")).toString();
        // The handler outlives this function and keeps only this pointer, so the server must
        // outlive the description. The loop's locals are captured by value.
        StandinServer* owner = &server;
        service.operations.append(
            {name, fieldsOf(operation.value(QStringLiteral("inputs")).toArray()), resultType,
             [owner, dataName, name, resultType](const SoapCall& call) {
                 const QJsonObject current = owner->data(dataName)
                                                 .toObject()
                                                 .value(QStringLiteral("operations"))
                                                 .toObject()
                                                 .value(name)
                                                 .toObject();
                 const QJsonObject answer = answerOf(current, call);
                 // A fault wins over a result in the same answer.
                 if (answer.contains(QStringLiteral("fault")))
                     return SoapAnswer::fault(answer.value(QStringLiteral("fault")).toString());
                 const QJsonValue result = answer.value(QStringLiteral("result"));
                 // A null result counts as none. An operation no longer in the data also ends
                 // here, since its lookup yields an empty object.
                 if (result.isUndefined() || result.isNull())
                     return SoapAnswer::empty();
                 if (resultType == QLatin1String("DataSet"))
                     return SoapAnswer::dataSet(standinJsonDatesAsText(result).toObject());
                 return SoapAnswer::value(standinJsonDatesAsText(result));
             }});
    }
    return service;
}

bool SoapSampleService::install(StandinServer& server, const QString& dataName) {
    const QJsonObject file = server.data(dataName).toObject();
    const SoapServiceDescription service = describe(server, dataName, file);
    // Checked before anything is registered, so a refused file leaves the server unchanged.
    if (service.path.isEmpty() || service.operations.isEmpty())
        return false;
    SoapServiceModule::addService(server, service);
    return true;
}
