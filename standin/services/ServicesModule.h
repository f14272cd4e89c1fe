#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include "StandinModule.h"

struct GatewayCall;

// Answers every operation of every remote-object wrapper on the stand-in gateway, under the
// source the wrapper's catalog row names. Answers come from standin/data/services/CLASS.json:
//   {"operations": {"Method": {"result": value, "cases": [{"when": {"2": 7}, "result": v}]},
//                   "Other": {"fault": {"faultCode": "...", "faultString": "..."}}}}
// looked up by the method's name, else by its wire name. A hospital that has answers of its own
// under the entry's "hospitals" ({"102": {"result": ..., "cases": ...}}) is answered from them.
// The first case whose "when" holds answers (SampleArguments: paths into the arguments, nested
// records included), else the operation's own answer; its rows are narrowed by the entry's
// "filter" and its "$count" markers counted (SampleFilters). An operation without sample data
// answers the common success record. A call that succeeds applies the "changes" of its case or
// operation (SampleChanges), which stay for the run. Sample data is read at each call, so a test
// can replace a class's file with StandinServer::setData("services/CLASS", ...).
class ServicesModule : public StandinModule {
public:
    void install(StandinServer& server) override;

    // The gateway source of a wrapper's remote service field ("service" unless named).
    static QString sourceOf(const QString& className,
                            const QString& field = QStringLiteral("service"));
    // The answer of one call from a class's sample file, keeping the changes it makes.
    // `hospitalArgument` is the position of the call's hospital id (-1: the HospitalId of its
    // first record argument that has one).
    static QVariant answerAndKeepChanges(StandinServer& server, const QString& file,
                                         const QStringList& names, const GatewayCall& call,
                                         int hospitalArgument = -1);
    static QVariant successRecord();

private:
    // The case or operation entry that answers, and the changes it makes.
    static QJsonObject entryFor(const QJsonObject& operations, const QStringList& names,
                                const GatewayCall& call, QJsonArray* changes,
                                const QString& hospital);
};
