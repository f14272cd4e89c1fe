#pragma once

#include <QByteArray>

// A service described wholly by its sample file: cases, a fault, an array and a data set.
inline const QByteArray kSample = R"({
  "path": "/test/Sample.asmx", "serviceName": "Sample", "namespace": "http://standin.teluma.test/sample/",
  "session": false,
  "types": {"ArrayOfString": [["string", "s:string", true]]},
  "operations": {
    "Greet": {"inputs": [["memberId", "s:int"], ["name", "s:string"]], "resultType": "s:string",
              "result": "hello",
              "cases": [{"when": {"memberId": 7, "name": "Rex"}, "result": "hello Rex"},
                        {"when": {"memberId": 8}, "fault": "Member 8 is away."}]},
    "Tags": {"inputs": [], "resultType": "tns:ArrayOfString", "result": ["a", "b"]},
    "Folders": {"inputs": [["memberId", "s:int"]], "resultType": "DataSet",
                "result": {"Table1": [{"SavedFolderID": 1, "FolderName": "Main"}]}}
  }
})";
