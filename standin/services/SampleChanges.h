#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>
#include <functional>

class StandinServer;

// The changes a call makes to sample rows, kept for the run so that a reload shows them.
// An operation's sample entry (or the case that answered) lists them under "changes":
//   {"list": "GetNotes",           the operation whose answers hold the rows
//    "file": "services/Other",     optional: that operation's file, when not the caller's own
//    "rows": "Result",             optional: path in each answer to the lists of rows ("*" steps
//                                  through lists; default "Result", "" for the answer itself)
//    "cases": [0],                 optional: only these cases (by index) besides the operation's
//                                  own answer; default all (an added row goes to page 1 only)
//    "each": "0.*",                optional: one change per value this argument path reaches;
//                                  without it the one item is the argument list itself
//    "match": {"NoteId": "1"},     row field -> path in the item; a row matches when every
//                                  field equals one of the values its path reaches
//    then one of
//    "set": {"Status": {"$arg": "3"}, "IsReviewed": true},     fields of the matching rows
//    "remove": true,                                          drop the matching rows
//    "add": {"NoteId": {"$serial": "NoteId"}, "Text": {"$arg": "0.Text"}}   append a row
//   }
// A change of the world's records names their kind instead of a list ({"world": "patients",
// "match": {"Id": "1"}, "set": {...}}): it changes the records of the call's hospital, and an
// added record is that hospital's.
// In "set" and "add", {"$arg": path} is a value of the item, {"$serial": field} one above the
// largest such field in the list, and other markers ("$now", ...) are fixed when applied.
class SampleChanges {
public:
    // `hospital` is the call's hospital id as text: where a list has answers of that hospital
    // ("hospitals"), the change is made there.
    static void apply(StandinServer& server, const QString& callerFile, const QJsonArray& changes,
                      const QVariantList& arguments, const QString& hospital = QString());

    static void applyToWorld(StandinServer& server, const QJsonObject& change,
                             const QVariantList& arguments, const QString& hospital);

    // One change applied to an operations object (the part of a file under "operations").
    static QJsonObject applyTo(const QJsonObject& operations, const QJsonObject& change,
                               const QVariantList& arguments, const QString& hospital = QString());

    // The value with every list that a rows path ("Result.*.Rows", "" for the value itself)
    // reaches replaced by what the edit makes of it.
    using ListEdit = std::function<QJsonArray(const QJsonArray&)>;
    static QJsonValue editLists(const QJsonValue& value, const QString& rows, const ListEdit& edit);
};
