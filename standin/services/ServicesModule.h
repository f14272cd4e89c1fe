#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include "StandinModule.h"

struct GatewayCall;

// Answers every operation of every remote-object wrapper on the stand-in gateway, under the
// source the wrapper's catalog row names. Answers come from standin/data/services/CLASS.json:
//   {"operations": {"Method": {"result": value, "cases": [{"when": {"2": 7}, "result": v}]},
//                   "Other": {"fault": {"faultCode": "...", "faultString": "..."}}}}
// looked up by the method's name, else by its wire name; a case applies when the call's
// arguments at the given positions equal its values. An operation without sample data
// answers the common success record. Sample data is read at each call, so a test can
// replace a class's file with StandinServer::setData("services/CLASS", ...).
class ServicesModule : public StandinModule {
public:
    void install(StandinServer& server) override;

    // The gateway source of a wrapper's remote service field ("service" unless named).
    static QString sourceOf(const QString& className,
                            const QString& field = QStringLiteral("service"));
    // The answer of one call from a class's operations object.
    static QVariant answer(const QJsonObject& operations, const QStringList& names,
                           const GatewayCall& call);
    static QVariant successRecord();
};
