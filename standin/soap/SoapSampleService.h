#pragma once

#include <QJsonObject>
#include <QString>

class StandinServer;
struct SoapServiceDescription;

// A stand-in SOAP service described wholly by a sample-data file, for services whose answers
// are canned. standin/data/NAME.json:
//   {"path": "/members/.../Service.asmx", "serviceName": "Service", "namespace": "http://.../",
//    "session": true,                                  // only signed-in members
//    "types": {"ArrayOfString": [["string", "s:string", true]]},
//    "operations": {
//      "Op": {"inputs": [["memberId", "s:int"], ["text", "s:string"]],
//             "resultType": "DataSet" | "s:boolean" | "tns:Type" | ...,
//             "result": <value, or for a data set {"Table1": [rows]}>,
//             "cases": [{"when": {"memberId": "100234"}, "result": ...}],
//             "fault": "text of a SOAP fault instead of a result"}}}
// Answers are read from the file at each call, so a test can replace them with setData.
class SoapSampleService {
public:
    // Installs the service the file describes; false when the file lacks a path or operations.
    static bool install(StandinServer& server, const QString& dataName);
    static SoapServiceDescription describe(StandinServer& server, const QString& dataName,
                                           const QJsonObject& file);
};
