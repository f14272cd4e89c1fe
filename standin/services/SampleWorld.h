#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantList>

class StandinServer;

// The facts of the sample practice, kept once in standin/data/world.json: for each kind
// ("clients", "patients", "appointments", ...) a list of records, each with its "Id" and its
// "HospitalId". Answers take their facts from there instead of copying them:
//   {"$world": {"kind": "clients", "id": "2", "view": "ClientRecord", "row": {...}}}
//        the record whose Id the argument path (or number) gives, at the call's hospital, as
//        the view shows it, with the answer's own fields of "row" added; null when there is none
//   {"Id": 2101, "HasReviewed": false, "$world": {"kind": "appointments", "id": 2101, ...}}
//        a row of the answer's own (its review mark, which changes keep) showing a record's
//        facts; in a list, a row whose record the hospital does not hold is left out
//   [{"$worldRows": {"kind": "patients", "where": {"ClientId": "1"}, "is": {"IsActive": true},
//                    "view": "PetRow", "row": {...}}}]
//        in a list: one row for each record of the call's hospital whose fields equal what
//        the argument paths of "where" reach and the values of "is", and whose fields named
//        in "has" are not empty (a client's mobile number, if any), in the order of the fields
//        "sort" names (["LastName", "FirstName"]) ("anyHospital": true
//        takes every hospital's, for lists that are the member's own)
//   {"$worldCount": {"kind": "reviews", "is": {...}}}   how many records those keys keep
//   {"$worldDays": {"kind": "reviews", "value": "Rating"}}   their "Day"s (or [day, value]),
//        which the calendar rows count ("$countIn") or average ("$meanIn") per period
// A view is a row field -> what it shows, named in the answer file's "views" or written in
// place:
//   "Name"                   the record's field; "Client.Phone" steps through a reference
//                            (the record's ClientId into "clients"; Patient, Doctor, Room,
//                            Hospital and Appointment likewise)
//   "{FirstName} {LastName}" a text made of fields
//   {"$when": {"day": "Day", "time": "Time", "format": "MM/dd/yyyy"}}   the record's day
//                            (days from today) and time ("14:30") as a "$today" marker; with
//                            "after": "Duration", that many minutes later (the visit's end)
//   {"$outcome": {"status": "Status", "outcomes": ["1"], "until": "0", "day": "Day",
//                 "time": "Time"}}   the status, but "until" while a status of how the visit
//                            went (one of "outcomes") lies ahead of the visit's start
//   "{Client.LastName}|CallerName"  the first of the choices that is not empty
//   {"$rows": {"kind": "patients", "of": {"ClientId": "Id"}, "view": {...}}}   the records
//                            whose field equals the record's own, as a list
//   {"$row": {...}}          the same, the first such record alone (null when there is none)
//   {"$fixed": value}        the value as written
// Without a view a row shows the record's fields as they are.
class SampleWorld {
public:
    static QJsonValue resolved(const QJsonValue& answer, const StandinServer& server,
                               const QString& file, const QVariantList& arguments,
                               const QString& hospital);

    // The records of one kind, and the world with them replaced (a change kept for the run).
    static QJsonArray records(const StandinServer& server, const QString& kind);
    static void setRecords(StandinServer& server, const QString& kind, const QJsonArray& records);

    // The record of a kind by id (any hospital); an empty object when there is none.
    static QJsonObject record(const StandinServer& server, const QString& kind,
                              const QJsonValue& id);

    // The kind a reference step names: "Client" -> "clients".
    static QString kindOf(const QString& reference);
};
