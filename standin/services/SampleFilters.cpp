#include "services/SampleFilters.h"

#include <QDateTime>
#include <QRegularExpression>

#include "StandinServer.h"
#include "gateway/StandinJson.h"
#include "services/SampleArguments.h"
#include "services/SampleChanges.h"

namespace {
// The arguments that narrow nothing: a missing or null value, an empty text or list, or one
// of the filter's "all" values.
QVariantList narrowing(const QVariantList& arguments, const QString& path, const QJsonArray& all) {
    QVariantList values;
    for (const QVariant& value : SampleArguments::resolve(arguments, path)) {
        if (!value.isValid() || value.isNull())
            continue;
        if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())
            continue;
        if (value.typeId() == QMetaType::QVariantList && value.toList().isEmpty())
            continue;
        bool asksForAll = false;
        for (const QJsonValue& every : all)
            asksForAll = asksForAll || SampleArguments::matches(value, every);
        if (!asksForAll)
            values.append(value);
    }
    return values;
}

// A day from a date, or from a text in one of the forms the servers take and send.
QDate dayOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toLocalTime().date();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    const QString text = value.toString().trimmed();
    const QString head = text.section(QLatin1Char(' '), 0, 0);
    for (const char* format : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate day = QDate::fromString(head, QLatin1String(format));
        if (day.isValid())
            return day;
    }
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() ? moment.toLocalTime().date() : QDate();
}

QString rowText(const QJsonObject& row, const QString& field) {
    return standinJsonToVariant(row.value(field)).toString();
}

bool keeps(const QJsonObject& row, const QJsonObject& filter, const QVariantList& arguments) {
    const QJsonArray all = filter.value(QLatin1String("all")).toArray();
    const QJsonObject match = filter.value(QLatin1String("match")).toObject();
    for (auto it = match.begin(); it != match.end(); ++it) {
        const QVariantList wanted = narrowing(arguments, it.value().toString(), all);
        if (wanted.isEmpty())
            continue;
        bool any = false;
        for (const QVariant& value : wanted)
            any = any || SampleArguments::matches(value, row.value(it.key()));
        if (!any)
            return false;
    }
    const QJsonObject within = filter.value(QLatin1String("within")).toObject();
    for (auto it = within.begin(); it != within.end(); ++it) {
        const QJsonArray bounds = it.value().toArray();
        const QVariantList first = narrowing(arguments, bounds.at(0).toString(), all);
        const QVariantList last = narrowing(arguments, bounds.at(1).toString(), all);
        const QDate day = dayOf(standinJsonToVariant(row.value(it.key())));
        if (!first.isEmpty() && dayOf(first.first()).isValid() && day < dayOf(first.first()))
            return false;
        if (!last.isEmpty() && dayOf(last.first()).isValid() && day > dayOf(last.first()))
            return false;
    }
    const QJsonObject words = filter.value(QLatin1String("words")).toObject();
    for (auto it = words.begin(); it != words.end(); ++it) {
        const QVariantList asked = narrowing(arguments, it.key(), all);
        if (asked.isEmpty())
            continue;
        QString haystack;
        for (const QJsonValue& field : it.value().toArray())
            haystack += rowText(row, field.toString()) + QLatin1Char(' ');
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        for (const QString& word : asked.first().toString().split(blanks, Qt::SkipEmptyParts))
            if (!haystack.contains(word, Qt::CaseInsensitive))
                return false;
    }
    return true;
}

QJsonValue filtered(const QJsonValue& answer, const QJsonObject& filter,
                    const QVariantList& arguments) {
    int kept = 0;
    QJsonValue result = SampleChanges::editLists(
        answer, filter.value(QLatin1String("rows")).toString(QStringLiteral("Result")),
        [&](const QJsonArray& rows) {
            QJsonArray staying;
            for (const QJsonValue& row : rows)
                if (!row.isObject() || keeps(row.toObject(), filter, arguments))
                    staying.append(row);
            kept += int(staying.size());
            return staying;
        });
    if (result.isObject()) {
        QJsonObject object = result.toObject();
        for (const QJsonValue& field : filter.value(QLatin1String("count")).toArray())
            if (object.contains(field.toString()))
                object[field.toString()] = kept;
        result = object;
    }
    return result;
}

int countOf(const QJsonObject& count, const StandinServer& server, const QString& callerFile) {
    const QString file = count.value(QLatin1String("file")).toString(callerFile);
    const QJsonObject entry = server.data(file)
                                  .toObject()
                                  .value(QLatin1String("operations"))
                                  .toObject()
                                  .value(count.value(QLatin1String("list")).toString())
                                  .toObject();
    const QString rows = count.value(QLatin1String("rows")).toString(QStringLiteral("Result"));
    const QJsonObject where = count.value(QLatin1String("where")).toObject();
    int total = 0;
    const auto tally = [&](const QJsonArray& lines) {
        for (const QJsonValue& line : lines) {
            const QJsonObject row = line.toObject();
            bool matching = true;
            for (auto it = where.begin(); it != where.end() && matching; ++it)
                matching = row.value(it.key()) == it.value();
            total += matching ? 1 : 0;
        }
        return lines;
    };
    SampleChanges::editLists(entry.value(QLatin1String("result")), rows, tally);
    const QJsonArray cases = entry.value(QLatin1String("cases")).toArray();
    for (const QJsonValue& index : count.value(QLatin1String("cases")).toArray())
        SampleChanges::editLists(cases.at(index.toInt()).toObject().value(QLatin1String("result")),
                                 rows, tally);
    return total;
}
} // namespace

QJsonValue SampleFilters::apply(const QJsonValue& answer, const QJsonValue& filters,
                                const QVariantList& arguments) {
    if (filters.isObject())
        return filtered(answer, filters.toObject(), arguments);
    QJsonValue result = answer;
    for (const QJsonValue& filter : filters.toArray())
        result = filtered(result, filter.toObject(), arguments);
    return result;
}

QJsonValue SampleFilters::counted(const QJsonValue& answer, const StandinServer& server,
                                  const QString& file) {
    if (answer.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : answer.toArray())
            array.append(counted(item, server, file));
        return array;
    }
    if (!answer.isObject())
        return answer;
    const QJsonObject object = answer.toObject();
    if (object.size() == 1 && object.contains(QLatin1String("$count")))
        return countOf(object.value(QLatin1String("$count")).toObject(), server, file);
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), counted(it.value(), server, file));
    return result;
}
