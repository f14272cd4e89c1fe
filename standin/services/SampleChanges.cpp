/*
 * Applies the changes a call makes to sample data by rebuilding JSON values, since an array or
 * object taken out of another is a copy and has to be put back. apply takes the changes in order
 * and sends each to applyToWorld, which edits a kind's records, or to applyTo, which edits one
 * operation's answers. Both turn the arguments into items and hand the rows, one item at a time,
 * to changed, which appends, drops or updates them. Each item works on the rows the one before it
 * left, so order matters.
 */
#include "services/SampleChanges.h"

#include <QJsonValue>
#include <algorithm>
#include <functional>

#include "StandinServer.h"
#include "gateway/StandinJson.h"
#include "services/SampleArguments.h"
#include "services/SampleWorld.h"

namespace {
using ListEdit = SampleChanges::ListEdit;

// Rebuilds a value with every list the path reaches replaced by the edit's result.
QJsonValue editLists(const QJsonValue& node, const QStringList& steps, int at,
                     const ListEdit& edit) {
    // The path is used up here: a list goes through the edit and any other value stays as it is,
    // so a path that ends on a text or null changes nothing.
    if (at == steps.size())
        return node.isArray() ? QJsonValue(edit(node.toArray())) : node;
    const QString& step = steps.at(at);
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        bool ok = false;
        const int index = step.toInt(&ok);
        // A "*" step goes into every item and a number into that one item. A step that is neither,
        // or an index past the end, leaves the list unchanged.
        for (qsizetype i = 0; i < array.size(); ++i)
            if (step == QLatin1String("*") || (ok && i == index))
                array[i] = editLists(array.at(i), steps, at + 1, edit);
        return array;
    }
    if (node.isObject() && node.toObject().contains(step)) {
        QJsonObject object = node.toObject();
        object[step] = editLists(object.value(step), steps, at + 1, edit);
        return object;
    }
    return node;
}

// Fields are joined by "and", the values of one path by "or": {"NoteId": "1.*"} with 4 and 7 sent
// matches the rows whose NoteId is 4 or 7. A path that reaches nothing fails its field, while an
// empty match accepts every row.
bool rowMatches(const QJsonObject& row, const QJsonObject& match, const QVariant& item) {
    for (auto it = match.begin(); it != match.end(); ++it) {
        bool any = false;
        for (const QVariant& value : SampleArguments::resolve(item, it.value().toString()))
            any = any || SampleArguments::matches(value, row.value(it.key()));
        if (!any)
            return false;
    }
    return true;
}

// Fills a template from "set" or "add" by walking down its lists and objects. An object is a
// marker only when its single key starts with "$"; with a second key beside it, it is copied as a
// plain record.
QJsonValue filled(const QJsonValue& value, const QVariant& item, const QJsonArray& rows) {
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(filled(element, item, rows));
        return array;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    if (object.size() == 1 && object.begin().key().startsWith(QLatin1Char('$'))) {
        const QString marker = object.begin().key();
        if (marker == QLatin1String("$arg")) {
            const QVariantList found = SampleArguments::resolve(item, object.begin()->toString());
            // A path that reaches nothing gives null, so the field is still written; of several
            // values the first is taken.
            return found.isEmpty() ? QJsonValue() : SampleArguments::toJson(found.first());
        }
        if (marker == QLatin1String("$pick")) {
            // A value chosen by an argument: the name of the client whose id was sent.
            const QJsonObject pick = object.begin()->toObject();
            const QVariantList found =
                SampleArguments::resolve(item, pick.value(QLatin1String("arg")).toString());
            // Keys of a JSON object are texts, so the argument becomes text before the lookup: 12
            // finds "12".
            const QString key = found.isEmpty() ? QString() : found.first().toString();
            const QJsonObject values = pick.value(QLatin1String("values")).toObject();
            return values.contains(key) ? values.value(key) : pick.value(QLatin1String("else"));
        }
        if (marker == QLatin1String("$each")) {
            // Each value an argument list holds as a record of one field: status names sent as
            // texts, kept as {"StatusName": ...}.
            const QJsonObject each = object.begin()->toObject();
            const QString field = each.value(QLatin1String("as")).toString();
            QJsonArray records;
            for (const QVariant& found : SampleArguments::resolve(
                     item, each.value(QLatin1String("arg")).toString() + QStringLiteral(".*")))
                records.append(QJsonObject{{field, SampleArguments::toJson(found)}});
            return records;
        }
        if (marker == QLatin1String("$serial")) {
            const QString field = object.begin()->toString();
            // Starting from 0 makes the first serial of an empty list 1; rows with 3 and 8 give 9.
            // A row without the field, or with a text that is no number, counts as 0.
            double largest = 0;
            for (const QJsonValue& row : rows)
                largest =
                    qMax(largest, standinJsonToVariant(row.toObject().value(field)).toDouble());
            return qint64(largest) + 1;
        }
        // Other markers are worked out now and written back as sample JSON, so the row keeps the
        // moment of the call.
        return SampleArguments::toJson(standinJsonToVariant(object));
    }
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), filled(it.value(), item, rows));
    return result;
}

// Builds the list anew for one item. "add" is looked at first and ends the work, so "match", "set"
// and "remove" have no effect beside it.
QJsonArray changed(const QJsonArray& rows, const QJsonObject& change, const QVariant& item) {
    if (change.contains(QLatin1String("add"))) {
        QJsonArray result = rows;
        result.append(filled(change.value(QLatin1String("add")), item, rows));
        return result;
    }
    const QJsonObject match = change.value(QLatin1String("match")).toObject();
    const bool remove = change.value(QLatin1String("remove")).toBool();
    const QJsonObject set = change.value(QLatin1String("set")).toObject();
    QJsonArray result;
    for (const QJsonValue& row : rows) {
        QJsonObject fields = row.toObject();
        if (!row.isObject() || !rowMatches(fields, match, item)) {
            result.append(row);
            continue;
        }
        if (remove)
            continue;
        for (auto it = set.begin(); it != set.end(); ++it)
            fields.insert(it.key(), filled(it.value(), item, rows));
        result.append(fields);
    }
    return result;
}

// An answer is a "result" value, or a SOAP service's "dataSet" of tables.
QJsonObject resultEdited(QJsonObject answer, const QStringList& steps, const ListEdit& edit) {
    for (const QLatin1String key : {QLatin1String("result"), QLatin1String("dataSet")})
        if (answer.contains(key))
            answer[key] = editLists(answer.value(key), steps, 0, edit);
    return answer;
}

// The operation's own answer and its cases: all of them, or those "cases" names by index.
QJsonObject answersEdited(QJsonObject entry, const QJsonObject& change, const QStringList& steps,
                          const ListEdit& edit) {
    entry = resultEdited(entry, steps, edit);
    const QJsonValue chosen = change.value(QLatin1String("cases"));
    QJsonArray cases = entry.value(QLatin1String("cases")).toArray();
    for (qsizetype i = 0; i < cases.size(); ++i)
        if (!chosen.isArray() || std::any_of(chosen.toArray().begin(), chosen.toArray().end(),
                                             [i](const QJsonValue& v) { return v.toInt() == i; }))
            cases[i] = resultEdited(cases.at(i).toObject(), steps, edit);
    if (!cases.isEmpty())
        entry[QLatin1String("cases")] = cases;
    return entry;
}

// A hospital with answers of its own keeps its changes there; the others change the
// operation's own answers.
QJsonObject hospitalAnswersEdited(QJsonObject entry, const QString& hospital,
                                  const QJsonObject& change, const QStringList& steps,
                                  const ListEdit& edit) {
    QJsonObject hospitals = entry.value(QLatin1String("hospitals")).toObject();
    // Only an object under the hospital's id counts as answers of its own; with an empty id or no
    // such entry the shared answers change.
    if (hospital.isEmpty() || !hospitals.value(hospital).isObject())
        return answersEdited(entry, change, steps, edit);
    hospitals[hospital] = answersEdited(hospitals.value(hospital).toObject(), change, steps, edit);
    entry[QLatin1String("hospitals")] = hospitals;
    return entry;
}
} // namespace

QJsonObject SampleChanges::applyTo(const QJsonObject& operations, const QJsonObject& change,
                                   const QVariantList& arguments, const QString& hospital) {
    const QString list = change.value(QLatin1String("list")).toString();
    // An unknown operation is returned unchanged, as the insert at the end would otherwise create
    // an entry for it.
    if (!operations.value(list).isObject())
        return operations;
    const QString rows = change.value(QLatin1String("rows")).toString(QStringLiteral("Result"));
    // split on an empty text gives one empty step, not none, so "" is handled apart; no steps
    // means that the answer itself is the list.
    const QStringList steps = rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('.'));
    const QString each = change.value(QLatin1String("each")).toString();
    // Without "each", paths start with an argument's position. With it they start inside the value
    // reached: under "each": "0.*", a path "Id" reads the Id of each list item. When nothing is
    // reached, there are no items and nothing changes.
    const QVariantList items = each.isEmpty() ? QVariantList{QVariant(arguments)}
                                              : SampleArguments::resolve(arguments, each);

    QJsonObject entry = operations.value(list).toObject();
    // entry is carried from item to item, so two added rows get serials 9 and 10 and not 9 twice.
    for (const QVariant& item : items)
        entry = hospitalAnswersEdited(entry, hospital, change, steps, [&](const QJsonArray& lines) {
            return changed(lines, change, item);
        });
    QJsonObject result = operations;
    result.insert(list, entry);
    return result;
}

QJsonValue SampleChanges::editLists(const QJsonValue& value, const QString& rows,
                                    const ListEdit& edit) {
    // The leading :: picks the function at the top of the file; the bare name would find this
    // member.
    return ::editLists(value, rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('.')), 0,
                       edit);
}

void SampleChanges::applyToWorld(StandinServer& server, const QJsonObject& change,
                                 const QVariantList& arguments, const QString& hospital) {
    const QString kind = change.value(QLatin1String("world")).toString();
    const QString each = change.value(QLatin1String("each")).toString();
    const QVariantList items = each.isEmpty() ? QVariantList{QVariant(arguments)}
                                              : SampleArguments::resolve(arguments, each);
    const bool adding = change.contains(QLatin1String("add"));
    QJsonObject own = change;
    if (adding && !hospital.isEmpty()) {
        // A new record belongs to the call's hospital; its serial counts every hospital's.
        QJsonObject add = change.value(QLatin1String("add")).toObject();
        if (!add.contains(QLatin1String("HospitalId")))
            add.insert(QLatin1String("HospitalId"), hospital.toLongLong());
        own.insert(QLatin1String("add"), add);
    }
    QJsonArray records = SampleWorld::records(server, kind);
    for (const QVariant& item : items) {
        if (adding) {
            records = changed(records, own, item);
            continue;
        }
        // Only the records of the call's hospital change.
        QJsonArray result;
        for (const QJsonValue& record : std::as_const(records)) {
            // Records of other hospitals are carried over in place. Without a hospital id this
            // test is skipped and each record is open to the change.
            if (!hospital.isEmpty() &&
                !SampleArguments::matches(hospital.toLongLong(),
                                          record.toObject().value(QLatin1String("HospitalId")))) {
                result.append(record);
                continue;
            }
            // Each record is passed as a list of its own, which comes back with one record,
            // changed or not, or empty when it was removed.
            for (const QJsonValue& kept : changed(QJsonArray{record}, own, item))
                result.append(kept);
        }
        records = result;
    }
    SampleWorld::setRecords(server, kind, records);
}

void SampleChanges::apply(StandinServer& server, const QString& callerFile,
                          const QJsonArray& changes, const QVariantList& arguments,
                          const QString& hospital) {
    for (const QJsonValue& value : changes) {
        const QJsonObject change = value.toObject();
        if (change.contains(QLatin1String("world"))) {
            applyToWorld(server, change, arguments, hospital);
            continue;
        }
        const QString file = change.value(QLatin1String("file")).toString(callerFile);
        // Read anew for each change, so a second change to the same file builds on the first.
        QJsonObject document = server.data(file).toObject();
        const QJsonObject operations = document.value(QLatin1String("operations")).toObject();
        document.insert(QLatin1String("operations"),
                        applyTo(operations, change, arguments, hospital));
        server.setData(file, document);
    }
}
