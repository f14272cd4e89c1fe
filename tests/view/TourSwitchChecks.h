#pragma once

#include "gateway/GatewayCall.h"
#include "platform/amf/Record.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// What the screen tour reads from the stand-in's record of remote calls when the member
// switches hospital during a load: which calls were about which hospital.
namespace tourswitch {

inline bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

inline bool sameNumber(const QVariant& value, double hospital) {
    return isNumber(value) && value.toDouble() == hospital;
}

// A field that names a hospital by its id, in a record or map at any depth.
inline bool fieldsCarry(const QVariant& value, double hospital, int depth = 0) {
    if (depth > 4)
        return false;
    auto fieldCarries = [&](const QString& name, const QVariant& field) {
        if (name.contains(QLatin1String("hospital"), Qt::CaseInsensitive) &&
            sameNumber(field, hospital))
            return true;
        return fieldsCarry(field, hospital, depth + 1);
    };
    if (Record::isRecord(value)) {
        const Record record = Record::from(value);
        for (const QString& key : record.keys())
            if (fieldCarries(key, record.value(key)))
                return true;
        return false;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (fieldCarries(it.key(), it.value()))
                return true;
        return false;
    }
    if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            if (fieldsCarry(item, hospital, depth + 1))
                return true;
    }
    return false;
}

// A call is about a hospital when one of its arguments is the hospital's id, or a record
// among them names it in a hospital field.
inline bool carriesHospital(const GatewayCall& call, double hospital) {
    for (const QVariant& argument : call.arguments)
        if (sameNumber(argument, hospital) || fieldsCarry(argument, hospital))
            return true;
    return false;
}

inline QString nameOf(const GatewayCall& call) {
    return call.source.section(u'.', -1) + QLatin1Char('.') + call.operation;
}

// The operations among `calls` asked about `hospital`.
inline QSet<QString> operationsAbout(const QList<GatewayCall>& calls, double hospital) {
    QSet<QString> names;
    for (const GatewayCall& call : calls)
        if (carriesHospital(call, hospital))
            names.insert(nameOf(call));
    return names;
}

} // namespace tourswitch
