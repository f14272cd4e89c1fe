/*
 * Fills an answer's markers with records of a sample world held by the server.
 * SampleWorld::resolved merges the views and hands the answer to a WorldReader, which walks it
 * recursively: a marker picks its records by conditions or by id, a view turns each into a row,
 * and pathValue fetches the fields, following references from record to record. Conditions and ids
 * may come from the call's arguments. Reading leaves the server as it was; setRecords is the one
 * that stores.
 */
#include "services/SampleWorld.h"

#include <QRegularExpression>
#include <QTime>
#include <algorithm>

#include "StandinServer.h"
#include "gateway/StandinJson.h"
#include "services/SampleArguments.h"

namespace {
// The server's data under this name is one object: a list of records for each kind, with "views"
// beside them, so no kind can have that name.
const QString kWorld = QStringLiteral("world");

// Compares by number when one side is a number or an object and both read as numbers, so 7 equals
// "7". Two texts must be the same text: "7" and "07" differ.
bool sameValue(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() || b.isDouble() || a.isObject() || b.isObject()) {
        bool okA = false;
        bool okB = false;
        const double x = standinJsonToVariant(a).toDouble(&okA);
        const double y = standinJsonToVariant(b).toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return a == b;
}

class WorldReader {
public:
    WorldReader(const StandinServer& server, const QJsonObject& views,
                const QVariantList& arguments, const QString& hospital)
        : m_server(server)
        , m_views(views)
        , m_arguments(arguments)
        , m_hospital(hospital) {}

    // Copies the value with its markers replaced, going down through lists and objects. Rows made
    // from records are not walked again, so a marker that a view puts into a row, such as
    // "$today", stays in the result.
    QJsonValue resolved(const QJsonValue& value) const {
        if (value.isArray()) {
            QJsonArray array;
            for (const QJsonValue& item : value.toArray()) {
                const QJsonObject object = item.toObject();
                // These rows join the surrounding list one by one, not as a list within it: [A,
                // marker, B] with two records gives four items, with none it gives A and B.
                if (object.size() == 1 && object.contains(QLatin1String("$worldRows"))) {
                    for (const QJsonValue& row :
                         rows(object.value(QLatin1String("$worldRows")).toObject()))
                        array.append(row);
                    continue;
                }
                // A row of the list's own about a record the hospital does not hold goes.
                const QJsonValue row = resolved(item);
                if (row.isNull() && object.size() > 1 && object.contains(QLatin1String("$world")))
                    continue;
                array.append(row);
            }
            return array;
        }
        if (!value.isObject())
            return value;
        const QJsonObject object = value.toObject();
        if (object.size() == 1 && object.contains(QLatin1String("$worldCount")))
            return qint64(matching(object.value(QLatin1String("$worldCount")).toObject()).size());
        if (object.size() == 1 && object.contains(QLatin1String("$worldDays")))
            return days(object.value(QLatin1String("$worldDays")).toObject());
        if (object.contains(QLatin1String("$world"))) {
            // The record's facts, and the fields of the answer's own beside them.
            QJsonObject marker = object.value(QLatin1String("$world")).toObject();
            QJsonObject own = object;
            // The fields beside the marker become its "row", replacing one it already had: "Note":
            // "x" beside "$world" is passed on as "row": {"Note": "x"}.
            own.remove(QLatin1String("$world"));
            if (!own.isEmpty())
                marker.insert(QLatin1String("row"), own);
            return single(marker);
        }
        QJsonObject result;
        for (auto it = object.begin(); it != object.end(); ++it)
            result.insert(it.key(), resolved(it.value()));
        return result;
    }

private:
    // With no hospital given, or with "anyHospital" true in the marker, records of every hospital
    // pass. Otherwise HospitalId must equal the hospital as a number, and a text that is not a
    // number stands for 0.
    bool atHospital(const QJsonObject& record, const QJsonObject& marker) const {
        if (m_hospital.isEmpty() || marker.value(QLatin1String("anyHospital")).toBool())
            return true;
        return sameValue(record.value(QLatin1String("HospitalId")), m_hospital.toLongLong());
    }

    QJsonArray rows(const QJsonObject& marker) const {
        QJsonArray result;
        for (const QJsonObject& record : matching(marker))
            result.append(shown(record, marker));
        return result;
    }

    // The "day" field of each record (days from today), or [day, value] with "value".
    QJsonArray days(const QJsonObject& marker) const {
        const QString day = marker.value(QLatin1String("day")).toString(QStringLiteral("Day"));
        const QString value = marker.value(QLatin1String("value")).toString();
        QJsonArray result;
        for (const QJsonObject& record : matching(marker))
            result.append(value.isEmpty()
                              ? record.value(day)
                              : QJsonValue(QJsonArray{record.value(day), record.value(value)}));
        return result;
    }

    // The records of the marker's kind at the call's hospital that its "where", "is" and
    // "has" keep, in the order of its "sort".
    QList<QJsonObject> matching(const QJsonObject& marker) const {
        const QJsonObject where = marker.value(QLatin1String("where")).toObject();
        const QJsonObject is = marker.value(QLatin1String("is")).toObject();
        QList<QJsonObject> kept;
        const QJsonArray all =
            SampleWorld::records(m_server, marker.value(QLatin1String("kind")).toString());
        for (const QJsonValue& item : all) {
            const QJsonObject record = item.toObject();
            if (!atHospital(record, marker))
                continue;
            bool keep = true;
            for (auto it = is.begin(); keep && it != is.end(); ++it)
                keep = sameValue(record.value(it.key()), it.value());
            for (const QJsonValue& field : marker.value(QLatin1String("has")).toArray())
                keep = keep && !standinJsonToVariant(record.value(field.toString()))
                                    .toString()
                                    .trimmed()
                                    .isEmpty();
            // Here the values are argument paths, while "is" holds fixed values: {"OwnerId": "2"}
            // keeps records whose OwnerId matches one of the values path 2 reaches. When a path
            // yields no values, no record stays.
            for (auto it = where.begin(); keep && it != where.end(); ++it) {
                bool any = false;
                for (const QVariant& asked :
                     SampleArguments::resolve(m_arguments, it.value().toString()))
                    any = any || SampleArguments::matches(asked, record.value(it.key()));
                keep = any;
            }
            if (keep)
                kept.append(record);
        }
        // In the order of the fields "sort" names, else as the world lists them.
        const QJsonArray sort = marker.value(QLatin1String("sort")).toArray();
        // Values compare as text, so 10 comes before 9. The sort is stable, which keeps the
        // world's order for ties and, when no fields are named, for the whole list.
        std::stable_sort(kept.begin(), kept.end(), [&](const QJsonObject& a, const QJsonObject& b) {
            for (const QJsonValue& field : sort) {
                const int order =
                    QString::compare(standinJsonToVariant(a.value(field.toString())).toString(),
                                     standinJsonToVariant(b.value(field.toString())).toString(),
                                     Qt::CaseInsensitive);
                if (order != 0)
                    return order < 0;
            }
            return false;
        });
        return kept;
    }

    QJsonValue single(const QJsonObject& marker) const {
        // A text here is an argument path, and the first value it reaches is the id; a number is
        // the id itself. A path that reaches nothing leaves null, for which record() finds
        // nothing, so the answer is null too.
        QJsonValue id = marker.value(QLatin1String("id"));
        if (id.isString()) {
            const QVariantList found = SampleArguments::resolve(m_arguments, id.toString());
            id = found.isEmpty() ? QJsonValue() : SampleArguments::toJson(found.first());
        }
        const QJsonObject record =
            SampleWorld::record(m_server, marker.value(QLatin1String("kind")).toString(), id);
        if (record.isEmpty() || !atHospital(record, marker))
            return QJsonValue();
        return shown(record, marker);
    }

    // The record as the view shows it, with the answer's own fields.
    QJsonObject shown(const QJsonObject& record, const QJsonObject& marker) const {
        // The view's fields win, and those of "row", which may hold markers of their own, fill
        // only the gaps. A field the view could not find is absent, as inserting an undefined
        // value leaves the key out, so "row" can give it a default.
        QJsonObject row = view(record, marker.value(QLatin1String("view")));
        const QJsonObject own = resolved(marker.value(QLatin1String("row"))).toObject();
        for (auto it = own.begin(); it != own.end(); ++it)
            if (!row.contains(it.key()))
                row.insert(it.key(), it.value());
        return row;
    }

    // The view may be a name or the fields themselves. With no view, or a name that no view has,
    // the record is shown whole.
    QJsonObject view(const QJsonObject& record, const QJsonValue& named) const {
        const QJsonValue chosen = named.isString() ? m_views.value(named.toString()) : named;
        if (!chosen.isObject())
            return record;
        const QJsonObject fields = chosen.toObject();
        QJsonObject row;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.key().startsWith(QLatin1Char('$')))
                row.insert(it.key(), it.value()); // "$class", "$order" of the row
            else
                row.insert(it.key(), shownValue(record, it.value()));
        return row;
    }

    // Fills one field of a view: a text is a path, a template or a choice of these, an object may
    // be one of the markers below, and other values are copied. The choice is split first, so each
    // part can be a template: "{Client.First} {Client.Last}|Caller".
    QJsonValue shownValue(const QJsonObject& record, const QJsonValue& what) const {
        if (what.isString() && what.toString().contains(QLatin1Char('|'))) {
            // The first of the choices that shows something: a client's name, else a caller's.
            QJsonValue shown;
            for (const QString& choice : what.toString().split(QLatin1Char('|'))) {
                shown = shownValue(record, choice);
                if (!standinJsonToVariant(shown).toString().trimmed().isEmpty())
                    break;
            }
            return shown;
        }
        if (what.isString()) {
            const QString text = what.toString();
            if (!text.contains(QLatin1Char('{')))
                return pathValue(record, text);
            static const QRegularExpression field(QStringLiteral("\\{([^}]*)\\}"));
            QString result;
            qsizetype at = 0;
            bool anyThere = false;
            // The text between the fields is kept, and a missing field adds nothing: "{First}
            // {Last}" with only a Last of Lee builds " Lee", which simplified() trims to "Lee".
            for (const QRegularExpressionMatch& match : field.globalMatch(text)) {
                result += text.mid(at, match.capturedStart() - at);
                const QJsonValue value = pathValue(record, match.captured(1));
                anyThere = anyThere || !value.isUndefined();
                result += standinJsonToVariant(value).toString();
                at = match.capturedEnd();
            }
            // A text of a record that is not there (no client, no patient) is not shown.
            if (!anyThere)
                return QJsonValue(QJsonValue::Undefined);
            return QString(result + text.mid(at)).simplified();
        }
        const QJsonObject object = what.toObject();
        // Because a plain text is read as a path, fixed text has to come wrapped in "$fixed".
        if (object.contains(QLatin1String("$fixed")))
            return object.value(QLatin1String("$fixed"));
        if (object.contains(QLatin1String("$when")))
            return when(record, object.value(QLatin1String("$when")).toObject());
        if (object.contains(QLatin1String("$outcome")))
            return outcome(record, object.value(QLatin1String("$outcome")).toObject());
        if (object.contains(QLatin1String("$rows")))
            return referring(record, object.value(QLatin1String("$rows")).toObject());
        if (object.contains(QLatin1String("$row"))) {
            // The one record that refers to this one (a patient's watchlist entry), else null.
            const QJsonArray list =
                referring(record, object.value(QLatin1String("$row")).toObject());
            return list.isEmpty() ? QJsonValue() : list.first();
        }
        return what;
    }

    // The records of a kind whose fields equal the record's own, as the view shows them.
    QJsonArray referring(const QJsonObject& record, const QJsonObject& marker) const {
        // "of" maps a field of the other kind to a path in this record: {"ClientId": "Id"} lists
        // those whose ClientId is this record's Id. The hospital is not checked here. The view can
        // hold "$rows" again, so views nested this way must come to an end.
        const QJsonObject of = marker.value(QLatin1String("of")).toObject();
        QJsonArray list;
        const QJsonArray all =
            SampleWorld::records(m_server, marker.value(QLatin1String("kind")).toString());
        for (const QJsonValue& item : all) {
            bool keep = true;
            for (auto it = of.begin(); keep && it != of.end(); ++it)
                keep = sameValue(item.toObject().value(it.key()),
                                 pathValue(record, it.value().toString()));
            if (keep)
                list.append(view(item.toObject(), marker.value(QLatin1String("view"))));
        }
        return list;
    }

    // Builds a "$today" marker, not a date: "days" is the offset from today, 0 when the field is
    // missing, and hours and minutes are added only when the time reads as HH:mm.
    QJsonValue when(const QJsonObject& record, const QJsonObject& rule) const {
        QJsonObject offset;
        offset.insert(QLatin1String("days"),
                      pathValue(record, rule.value(QLatin1String("day")).toString()).toInt());
        const QTime time = QTime::fromString(
            pathValue(record, rule.value(QLatin1String("time")).toString()).toString(),
            QStringLiteral("HH:mm"));
        if (time.isValid()) {
            // "after": so many minutes later, the end of a visit of that length.
            int minutes = time.hour() * 60 + time.minute();
            if (rule.contains(QLatin1String("after")))
                minutes += standinJsonToVariant(
                               pathValue(record, rule.value(QLatin1String("after")).toString()))
                               .toInt();
            // Hours may pass 23 instead of wrapping: 23:30 with 45 minutes after is 1410 + 45 =
            // 1455, so hours 24 and minutes 15, with "days" unchanged.
            offset.insert(QLatin1String("hours"), minutes / 60);
            offset.insert(QLatin1String("minutes"), minutes % 60);
        }
        if (rule.contains(QLatin1String("format")))
            offset.insert(QLatin1String("format"), rule.value(QLatin1String("format")));
        return QJsonObject{{QStringLiteral("$today"), offset}};
    }

    // A status that tells how a visit went (kept, no show, late) shows once the visit has
    // begun; until then the visit shows as booked.
    QJsonValue outcome(const QJsonObject& record, const QJsonObject& rule) const {
        const QJsonValue status = pathValue(record, rule.value(QLatin1String("status")).toString());
        // Only the statuses listed in "outcomes" wait for the visit; the rest show at once. The
        // list is compared exactly, unlike sameValue, so the number 3 is not the text "3".
        if (!rule.value(QLatin1String("outcomes")).toArray().contains(status))
            return status;
        const QDate day = standinNow().date().addDays(
            pathValue(record, rule.value(QLatin1String("day")).toString()).toInt());
        const QTime time = QTime::fromString(
            pathValue(record, rule.value(QLatin1String("time")).toString()).toString(),
            QStringLiteral("HH:mm"));
        // Without a readable time the visit begins at midnight. For today at 14:30, a call at
        // 14:00 gets "until", and one at 14:30 or later gets the status.
        const QDateTime start(day, time.isValid() ? time : QTime(0, 0));
        return start > standinNow() ? rule.value(QLatin1String("until")) : status;
    }

    // A field, through references (a record that is not there shows none of its fields):
    // "Client.Phone" is the Phone of the record's client.
    QJsonValue pathValue(const QJsonObject& record, const QString& path) const {
        // A field of the step's own name wins over a reference. With no Client but a ClientId of
        // 7, "Client" becomes record 7 of clients, and "Phone" is read from it; if there is no
        // such record, the result is undefined. A path ending on a reference gives the whole
        // record.
        QJsonValue at = record;
        for (const QString& step : path.split(QLatin1Char('.'))) {
            const QJsonObject object = at.toObject();
            if (object.contains(step)) {
                at = object.value(step);
                continue;
            }
            const QString reference = step + QStringLiteral("Id");
            if (!object.contains(reference))
                return QJsonValue(QJsonValue::Undefined); // the row goes without the field
            at = SampleWorld::record(m_server, SampleWorld::kindOf(step), object.value(reference));
        }
        return at;
    }

    const StandinServer& m_server;
    QJsonObject m_views;
    QVariantList m_arguments;
    QString m_hospital;
};
} // namespace

QJsonValue SampleWorld::resolved(const QJsonValue& answer, const StandinServer& server,
                                 const QString& file, const QVariantList& arguments,
                                 const QString& hospital) {
    // The file's own views, and the world's, which several files share.
    QJsonObject views = server.data(kWorld).toObject().value(QLatin1String("views")).toObject();
    // The file's views go in last, so one of the same name takes the place of the world's.
    const QJsonObject own = server.data(file).toObject().value(QLatin1String("views")).toObject();
    for (auto it = own.begin(); it != own.end(); ++it)
        views.insert(it.key(), it.value());
    return WorldReader(server, views, arguments, hospital).resolved(answer);
}

QJsonArray SampleWorld::records(const StandinServer& server, const QString& kind) {
    return server.data(kWorld).toObject().value(kind).toArray();
}

void SampleWorld::setRecords(StandinServer& server, const QString& kind,
                             const QJsonArray& records) {
    // The world is read, changed and stored whole, so the other kinds and the views stay. The list
    // given replaces the kind's old one; it is not merged.
    QJsonObject world = server.data(kWorld).toObject();
    world.insert(kind, records);
    server.setData(kWorld, world);
}

QJsonObject SampleWorld::record(const StandinServer& server, const QString& kind,
                                const QJsonValue& id) {
    // Without this, a missing id would equal the missing Id of a record that has none. An empty
    // object means that no record was found.
    if (id.isNull() || id.isUndefined())
        return {};
    for (const QJsonValue& item : records(server, kind))
        if (sameValue(item.toObject().value(QLatin1String("Id")), id))
            return item.toObject();
    return {};
}

QString SampleWorld::kindOf(const QString& reference) {
    if (reference.isEmpty())
        return reference;
    // Client becomes clients and TaskType becomes taskTypes; a plain s is added whatever the name,
    // so the world must name its kinds that way for references to be found.
    return reference.at(0).toLower() + reference.mid(1) + QLatin1Char('s');
}
