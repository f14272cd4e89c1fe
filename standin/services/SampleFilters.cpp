/*
 * Fits a sample answer to one call and returns a new value each time. expanded replaces calendar
 * markers with rows and "$asked" with a moment, counted replaces "$count" with a tally of an
 * operation's rows, and apply drops rows, orders them, cuts a page and sets the record counts.
 * expanded and apply read the arguments through SampleArguments paths; counting and the filters
 * over whole lists reach their rows with SampleChanges::editLists. An argument that is empty or
 * asks for all narrows nothing.
 */
#include "services/SampleFilters.h"

#include <QDateTime>
#include <QLocale>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "StandinServer.h"
#include "gateway/StandinJson.h"
#include "services/SampleArguments.h"
#include "services/SampleChanges.h"
#include "services/SampleRecurrence.h"
#include "services/SampleWorld.h"

namespace {
// The arguments that narrow nothing: a missing or null value, an empty text or list, or one
// of the filter's "all" values.
QVariantList narrowing(const QVariantList& arguments, const QString& path, const QJsonArray& all) {
    // What is left are the values to compare with; an empty result tells the caller to skip the
    // condition, not to drop every row. With "all" [0], a sent 0 gives an empty list and a sent 3
    // gives [3].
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
    // A moment may be kept in UTC, so it is turned into local time before its day is taken; near
    // midnight the two days can differ.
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
    // An ISO moment such as "2026-12-29T23:30:00Z" fits none of the day forms, so the whole text
    // is read here. What cannot be read gives an invalid day, which the callers have to reckon
    // with.
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    return moment.isValid() ? moment.toLocalTime().date() : QDate();
}

// Goes through a variant because QJsonValue::toString gives an empty text for a number, and then a
// field holding 42 could not be searched.
QString rowText(const QJsonObject& row, const QString& field) {
    return standinJsonToVariant(row.value(field)).toString();
}

// The time of day of a date, or of a text in the forms the servers send ("12/29/2026 9:00:00 AM",
// "12/29/2026 09:00:00").
QTime timeOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toLocalTime().time();
    // Everything after the first space: "12/29/2026 9:00:00 AM" gives "9:00:00 AM". A date alone
    // leaves an empty text, which no format takes, so it ends as midnight.
    const QString text = value.toString().trimmed().section(QLatin1Char(' '), 1);
    for (const char* format : {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
        const QTime time = QLocale::c().toTime(text, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return QTime(0, 0);
}

// A task that falls in the days asked: a single task on its first day, a series on a day its
// rule gives.
bool fallsWithin(const QJsonObject& row, const QJsonObject& occurs, const QVariantList& arguments,
                 const QJsonArray& all) {
    const QJsonArray bounds = occurs.value(QLatin1String("within")).toArray();
    const QVariantList from = narrowing(arguments, bounds.at(0).toString(), all);
    const QVariantList to = narrowing(arguments, bounds.at(1).toString(), all);
    if (from.isEmpty() || to.isEmpty())
        return true;
    const QDate first = dayOf(from.first());
    const QDate last = dayOf(to.first());
    const QDate start =
        dayOf(standinJsonToVariant(row.value(occurs.value(QLatin1String("start")).toString())));
    const QString rule = rowText(row, occurs.value(QLatin1String("rule")).toString()).trimmed();
    // Both ends count, so a task starting on the last day asked stays; a series is tested against
    // the same two days.
    if (rule.isEmpty())
        return start >= first && start <= last;
    const QDate expires =
        dayOf(standinJsonToVariant(row.value(occurs.value(QLatin1String("until")).toString())));
    return SampleRecurrence(start, rule, expires).fallsWithin(first, last);
}

// A row stays when every part of the filter that applies accepts it; the first that refuses ends
// the check. Parts a filter does not name are empty objects here, so their loops do not run.
bool keeps(const QJsonObject& row, const QJsonObject& filter, const QVariantList& arguments) {
    // Fixed field values, such as the status a list shows by default.
    const QJsonObject where = filter.value(QLatin1String("where")).toObject();
    for (auto it = where.begin(); it != where.end(); ++it) {
        const QJsonArray values =
            it.value().isArray() ? it.value().toArray() : QJsonArray{it.value()};
        // Plain JSON equality: a row's text "1" is not equal to a filter's number 1, and markers
        // are not worked out.
        if (!values.contains(row.value(it.key())))
            return false;
    }
    const QJsonArray all = filter.value(QLatin1String("all")).toArray();
    const QJsonObject match = filter.value(QLatin1String("match")).toObject();
    for (auto it = match.begin(); it != match.end(); ++it) {
        const QVariantList wanted = narrowing(arguments, it.value().toString(), all);
        if (wanted.isEmpty())
            continue;
        // One of the values sent is enough: statuses 2 and 5 keep rows with either. Separate
        // fields must all agree.
        bool any = false;
        for (const QVariant& value : wanted)
            any = any || SampleArguments::matches(value, row.value(it.key()));
        if (!any)
            return false;
    }
    const QJsonObject within = filter.value(QLatin1String("within")).toObject();
    for (auto it = within.begin(); it != within.end(); ++it) {
        const QJsonArray bounds = it.value().toArray();
        // A bound is an argument path or a date marker ({"$today": 0}).
        const auto bound = [&](const QJsonValue& given) {
            return given.isObject() ? QVariantList{standinJsonToVariant(given)}
                                    : narrowing(arguments, given.toString(), all);
        };
        const QVariantList first = bound(bounds.at(0));
        const QVariantList last = bound(bounds.at(1));
        // Each bound works on its own, both ends included, so a call may give only a first or only
        // a last day.
        const QDate day = dayOf(standinJsonToVariant(row.value(it.key())));
        // The validity test leaves out a bound that cannot be read. An invalid QDate compares
        // before every valid one, so without the test such a last day would drop each dated row.
        // Likewise a row without a readable date is dropped by a first day but passes a last day.
        if (!first.isEmpty() && dayOf(first.first()).isValid() && day < dayOf(first.first()))
            return false;
        if (!last.isEmpty() && dayOf(last.first()).isValid() && day > dayOf(last.first()))
            return false;
    }
    const QJsonObject occurs = filter.value(QLatin1String("occurs")).toObject();
    if (!occurs.isEmpty() && !fallsWithin(row, occurs, arguments, all))
        return false;
    const QJsonObject words = filter.value(QLatin1String("words")).toObject();
    for (auto it = words.begin(); it != words.end(); ++it) {
        // Here the key is the argument path and the value the row fields to search, the other way
        // round from "match".
        const QVariantList asked = narrowing(arguments, it.key(), all);
        if (asked.isEmpty())
            continue;
        QString haystack;
        // The space after each field keeps a word from matching across two of them: "Ann" and
        // "Lee" give "Ann Lee ", which does not contain "annlee".
        for (const QJsonValue& field : it.value().toArray())
            haystack += rowText(row, field.toString()) + QLatin1Char(' ');
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // Every word has to occur, in whichever field: "lee ann" finds that row too. Only the
        // first value the path reaches is searched for.
        for (const QString& word : asked.first().toString().split(blanks, Qt::SkipEmptyParts))
            if (!haystack.contains(word, Qt::CaseInsensitive))
                return false;
    }
    return true;
}

// Rows by the time of day of a field, the earliest first (a day's tasks).
QJsonArray inTimeOrder(const QJsonArray& rows, const QString& field) {
    QList<QJsonValue> sorted(rows.begin(), rows.end());
    // Only the time of day is compared, and the stable sort leaves equal times in their sample
    // order. Rows without a readable time count as midnight and come first.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const QJsonValue& a, const QJsonValue& b) {
        return timeOf(standinJsonToVariant(a.toObject().value(field))) <
               timeOf(standinJsonToVariant(b.toObject().value(field)));
    });
    QJsonArray result;
    for (const QJsonValue& row : std::as_const(sorted))
        result.append(row);
    return result;
}

// The page a call asks for: its index from 1 and its size (0: the whole list).
struct Page {
    int index = 1;
    int size = 0;

    // Index 2 with size 10 shows items 10 to 19, counted from 0, and a page past the end is empty.
    // Size 0 would show nothing here, so the caller has to test for it and use the whole list
    // instead.
    QJsonArray of(const QJsonArray& rows) const {
        QJsonArray shown;
        for (qsizetype i = qsizetype(index - 1) * size;
             i < rows.size() && i < qsizetype(index) * size; ++i)
            shown.append(rows.at(i));
        return shown;
    }
};

Page pageAsked(const QJsonObject& rule, const QVariantList& arguments) {
    Page page;
    if (rule.isEmpty())
        return page;
    const QVariantList index =
        SampleArguments::resolve(arguments, rule.value(QLatin1String("index")).toString());
    const QVariantList size =
        SampleArguments::resolve(arguments, rule.value(QLatin1String("size")).toString());
    page.index = index.isEmpty() ? 1 : qMax(1, index.first().toInt());
    page.size = size.isEmpty() ? 0 : qMax(0, size.first().toInt());
    // A call that sends no usable size gets the rule's "default"; without one the size stays 0 and
    // the list is shown whole.
    if (page.size == 0)
        page.size = rule.value(QLatin1String("default")).toInt();
    return page;
}

// The value with what the path reaches replaced.
QJsonValue replaced(const QJsonValue& node, const QStringList& steps, int at,
                    const QJsonValue& value) {
    // Unlike editLists, this takes plain field names only and puts the value in whatever was there
    // before. The rest of the answer is copied around it on the way back.
    if (at == steps.size())
        return value;
    if (!node.isObject())
        return node;
    QJsonObject object = node.toObject();
    object[steps.at(at)] = replaced(object.value(steps.at(at)), steps, at + 1, value);
    return object;
}

QJsonValue filtered(const QJsonValue& answer, const QJsonObject& filter,
                    const QVariantList& arguments) {
    // A filter the arguments switch off: "Show Reviewed" asks for every row. A list of
    // conditions switches it off when any holds (either of two flags).
    const QJsonValue unless = filter.value(QLatin1String("unless"));
    const QJsonArray conditions = unless.isArray() ? unless.toArray() : QJsonArray{unless};
    for (const QJsonValue& condition : conditions)
        if (condition.isObject() && SampleArguments::caseApplies(condition.toObject(), arguments))
            return answer;
    if (filter.value(QLatin1String("single")).toBool()) {
        // One record out of a table: the first row that stays, else the answer for none.
        const QString rows = filter.value(QLatin1String("rows")).toString(QStringLiteral("Result"));
        const QStringList steps = rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('.'));
        QJsonValue table = answer;
        for (const QString& step : steps)
            table = table.toObject().value(step);
        // The row takes the place of its table: {"Result": [{"Id": 1}, {"Id": 2}]} with 2 asked
        // gives {"Result": {"Id": 2}}. Order, page and counts are left out on this path.
        for (const QJsonValue& row : table.toArray())
            if (row.isObject() && keeps(row.toObject(), filter, arguments))
                return replaced(answer, steps, 0, row);
        // "none" stands for the whole answer, while without it only the table's place turns null.
        return filter.contains(QLatin1String("none")) ? filter.value(QLatin1String("none"))
                                                      : replaced(answer, steps, 0, QJsonValue());
    }
    // Adds up the rows that stay in every list the path reaches, before any page is cut, so the
    // totals cover all pages.
    int kept = 0;
    const Page page = pageAsked(filter.value(QLatin1String("page")).toObject(), arguments);
    const QString byTime = filter.value(QLatin1String("byTime")).toString();
    QJsonValue result = SampleChanges::editLists(
        answer, filter.value(QLatin1String("rows")).toString(QStringLiteral("Result")),
        [&](const QJsonArray& rows) {
            QJsonArray staying;
            for (const QJsonValue& row : rows)
                if (!row.isObject() || keeps(row.toObject(), filter, arguments))
                    staying.append(row);
            kept += int(staying.size());
            // Ordering comes before the cut; the other way round each page would be sorted in
            // itself and the earliest tasks might stand on page 3.
            if (!byTime.isEmpty())
                staying = inTimeOrder(staying, byTime);
            return page.size > 0 ? page.of(staying) : staying;
        });
    if (result.isObject()) {
        QJsonObject object = result.toObject();
        for (const QJsonValue& field : filter.value(QLatin1String("count")).toArray())
            if (object.contains(field.toString()))
                object[field.toString()] = kept;
        if (page.size > 0) {
            object[QLatin1String("RecordCount")] = kept;
            // Rounds up: 21 rows at 10 a page give (21 + 9) / 10 = 3.
            object[QLatin1String("PageCount")] = (kept + page.size - 1) / page.size;
        }
        // An answer left without rows has no pages to offer.
        if (kept == 0)
            for (const QLatin1String field :
                 {QLatin1String("PageCount"), QLatin1String("RecordCount")})
                if (object.contains(field))
                    object[field] = 0;
        result = object;
    }
    return result;
}

int countOf(const QJsonObject& count, const StandinServer& server, const QString& callerFile,
            const QString& hospital) {
    const QString file = count.value(QLatin1String("file")).toString(callerFile);
    const QJsonObject entry =
        SampleWorld::resolved(server.data(file)
                                  .toObject()
                                  .value(QLatin1String("operations"))
                                  .toObject()
                                  .value(count.value(QLatin1String("list")).toString()),
                              server, file, {}, hospital)
            .toObject();
    const QString rows = count.value(QLatin1String("rows")).toString(QStringLiteral("Result"));
    const QJsonObject where = count.value(QLatin1String("where")).toObject();
    int total = 0;
    // editLists only serves to walk the path here: tally gives every list back unchanged, the
    // rebuilt value is dropped and total is what remains.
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
    if (count.value(QLatin1String("own")).toBool(true))
        SampleChanges::editLists(entry.value(QLatin1String("result")), rows, tally);
    const QJsonArray cases = entry.value(QLatin1String("cases")).toArray();
    // Cases count only when listed, the reverse of a change, where no list means all of them. With
    // 3 own rows and 2 in case 0, "cases": [0] gives 5.
    for (const QJsonValue& index : count.value(QLatin1String("cases")).toArray())
        SampleChanges::editLists(cases.at(index.toInt()).toObject().value(QLatin1String("result")),
                                 rows, tally);
    return total;
}
// The calendar rows of an answer: a year's months, a month's days.
struct Period {
    QDate first;
    QDate last;
    int index = 0; // of the row among its period's rows, from 0
};

// Gives a positive number or the fallback: 0, a negative number, an unreadable text and a missing
// argument all lead to the fallback. The rule has to name a path, so a plain number written there
// is not read.
int argumentNumber(const QVariantList& arguments, const QJsonValue& path, int fallback) {
    if (!path.isString())
        return fallback;
    const QVariantList found = SampleArguments::resolve(arguments, path.toString());
    bool ok = false;
    const int number = found.isEmpty() ? 0 : found.first().toInt(&ok);
    return ok && number > 0 ? number : fallback;
}

// Declared ahead because calendarRows expands its row template with it, and it in turn calls
// calendarRows.
QJsonValue expandedIn(const QJsonValue& value, const QVariantList& arguments, const Period* period);

// "$at": the period's first day as text; "$perDay": so many for each of its days up to today.
QJsonValue periodValue(const QString& marker, const QJsonValue& inner, const Period& period) {
    if (marker == QLatin1String("$at"))
        return QLocale::c().toString(period.first, inner.toString());
    if (marker == QLatin1String("$weekLabel"))
        return inner.toString() + QString::number(period.index + 1);
    if (marker == QLatin1String("$cycle")) {
        const QJsonArray values = inner.toArray();
        // Repeats the values over the rows: of [5, 7, 9], index 4 takes 4 % 3 = 1, so 7. An empty
        // list would make this a division by zero.
        return values.isEmpty() ? QJsonValue() : values.at(period.index % values.size());
    }
    const QDate today = standinNow().date();
    if (marker == QLatin1String("$countIn") || marker == QLatin1String("$meanIn")) {
        // Days from today (or [day, value] pairs): how many fall in the period, or the mean
        // of their values (0 when none does).
        qint64 count = 0;
        double sum = 0;
        for (const QJsonValue& item : inner.toArray()) {
            // A plain number gives an empty array here, which is how the two forms are told apart.
            // -3 is three days ago; [-3, 4.5] gives that day the value 4.5.
            const QJsonArray pair = item.toArray();
            const QDate day = today.addDays(pair.isEmpty() ? item.toInt() : pair.at(0).toInt());
            if (day < period.first || day > period.last)
                continue;
            ++count;
            sum += pair.isEmpty() ? 0 : pair.at(1).toDouble();
        }
        if (marker == QLatin1String("$countIn"))
            return count;
        // Rounded to two places: 4, 5 and 5 give 14 / 3, shown as 4.67. Without the test for 0 an
        // empty period would divide by zero.
        return count == 0 ? 0.0 : std::round(sum / double(count) * 100) / 100;
    }
    // "$perDay" ends up here. On the 10th the running month has 10 days so far, and 1.5 a day
    // gives 15; a past month counts in full and a coming one gives 0. Fractions are cut off.
    const QDate end = period.last < today ? period.last : today;
    const qint64 days = end < period.first ? 0 : period.first.daysTo(end) + 1;
    return qint64(inner.toDouble() * double(days));
}

QJsonArray calendarRows(const QString& marker, const QJsonObject& rule,
                        const QVariantList& arguments) {
    const QDate today = standinNow().date();
    const int year = argumentNumber(arguments, rule.value(QLatin1String("year")), today.year());
    QJsonArray rows;
    const QJsonValue row = rule.value(QLatin1String("row"));
    if (marker == QLatin1String("$eachYear")) {
        // The last "count" years, this one last.
        const int count = qMax(1, rule.value(QLatin1String("count")).toInt(1));
        for (int index = 0; index < count; ++index) {
            const QDate first(today.year() - count + 1 + index, 1, 1);
            const Period period{first, first.addYears(1).addDays(-1), index};
            rows.append(expandedIn(row, arguments, &period));
        }
        return rows;
    }
    if (marker == QLatin1String("$eachMonth")) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            const Period period{first, first.addMonths(1).addDays(-1), month - 1};
            rows.append(expandedIn(row, arguments, &period));
        }
        return rows;
    }
    // Held to 1 to 12, because QDate(year, 13, 1) is invalid and would have no days to list.
    const int month =
        qBound(1, argumentNumber(arguments, rule.value(QLatin1String("month")), today.month()), 12);
    const QDate first(year, month, 1);
    const int days = first.daysInMonth();
    // Week N of a month is its days 7N-6 to 7N.
    if (marker == QLatin1String("$eachWeek")) {
        // A month of 30 days gives five rows, the last with days 29 and 30 only; one of 28 days
        // gives four.
        for (int week = 0; week * 7 < days; ++week) {
            const Period period{first.addDays(week * 7),
                                first.addDays(qMin(week * 7 + 6, days - 1)), week};
            rows.append(expandedIn(row, arguments, &period));
        }
        return rows;
    }
    int from = 0;
    int to = days - 1;
    if (rule.contains(QLatin1String("week"))) {
        const int week = argumentNumber(arguments, rule.value(QLatin1String("week")), 1);
        // Offsets from the first of the month: week 2 runs from 7 to 13, the 8th to the 14th. A
        // week past the month's end is held to its last day.
        from = qMin((week - 1) * 7, days - 1);
        to = qMin(from + 6, days - 1);
    }
    for (int day = from; day <= to; ++day) {
        const Period period{first.addDays(day), first.addDays(day), day - from};
        rows.append(expandedIn(row, arguments, &period));
    }
    return rows;
}

// "$asked": the moment the arguments name, as text in a format (C locale) or as a date.
QJsonValue askedMoment(const QJsonObject& rule, const QVariantList& arguments) {
    const QDate today = standinNow().date();
    const int year = argumentNumber(arguments, rule.value(QLatin1String("year")), today.year());
    const int month = argumentNumber(arguments, rule.value(QLatin1String("month")), today.month());
    const int day = argumentNumber(arguments, rule.value(QLatin1String("day")), today.day());
    // Built on the 1st, as an asked 31 in a month of 30 days would make an invalid date; the day
    // is added afterwards, held to the month's length.
    const QDate date(year, qBound(1, month, 12), 1);
    // Hours and minutes may be fractions: "hours" 9.5 adds 34200 seconds, the same as 9 with 30
    // minutes.
    const QDateTime moment =
        date.addDays(qMin(day, date.daysInMonth()) - 1)
            .startOfDay()
            .addSecs(qint64(rule.value(QLatin1String("hours")).toDouble() * 3600 +
                            rule.value(QLatin1String("minutes")).toDouble() * 60));
    const QString format = rule.value(QLatin1String("format")).toString();
    if (!format.isEmpty())
        return QLocale::c().toString(moment, format);
    return SampleArguments::toJson(moment.toUTC());
}

QJsonValue expandedIn(const QJsonValue& value, const QVariantList& arguments,
                      const Period* period) {
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray()) {
            const QJsonValue expanded = expandedIn(item, arguments, period);
            // Calendar rows take the place of their marker in the list.
            const QJsonObject object = item.toObject();
            if (object.size() == 1 && (object.contains(QLatin1String("$eachYear")) ||
                                       object.contains(QLatin1String("$eachMonth")) ||
                                       object.contains(QLatin1String("$eachWeek")) ||
                                       object.contains(QLatin1String("$eachDay")))) {
                for (const QJsonValue& row : expanded.toArray())
                    array.append(row);
                continue;
            }
            array.append(expanded);
        }
        return array;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    if (object.size() == 1) {
        const QString marker = object.begin().key();
        const QJsonValue inner = object.begin().value();
        // The period is not passed on, so calendar rows inside a calendar row go by the arguments,
        // not by the row around them.
        if (marker == QLatin1String("$eachYear") || marker == QLatin1String("$eachMonth") ||
            marker == QLatin1String("$eachWeek") || marker == QLatin1String("$eachDay"))
            return calendarRows(marker, inner.toObject(), arguments);
        if (marker == QLatin1String("$asked"))
            return askedMoment(inner.toObject(), arguments);
        // Outside calendar rows there is no period, and these markers are copied as they are, like
        // the ones this function does not know ("$today", "$count").
        if (period && (marker == QLatin1String("$at") || marker == QLatin1String("$perDay") ||
                       marker == QLatin1String("$weekLabel") || marker == QLatin1String("$cycle") ||
                       marker == QLatin1String("$countIn") || marker == QLatin1String("$meanIn")))
            return periodValue(marker, inner, *period);
    }
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), expandedIn(it.value(), arguments, period));
    return result;
}
} // namespace

QJsonValue SampleFilters::expanded(const QJsonValue& answer, const QVariantList& arguments) {
    return expandedIn(answer, arguments, nullptr);
}

QJsonValue SampleFilters::apply(const QJsonValue& answer, const QJsonValue& filters,
                                const QVariantList& arguments) {
    if (filters.isObject())
        return filtered(answer, filters.toObject(), arguments);
    QJsonValue result = answer;
    // Each filter sees what the one before left, so one that cuts a page belongs last: a filter
    // after it would test and count the rows of that page only. No filters at all leave the answer
    // unchanged.
    for (const QJsonValue& filter : filters.toArray())
        result = filtered(result, filter.toObject(), arguments);
    return result;
}

QJsonValue SampleFilters::counted(const QJsonValue& answer, const StandinServer& server,
                                  const QString& file, const QString& hospital) {
    if (answer.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : answer.toArray())
            array.append(counted(item, server, file, hospital));
        return array;
    }
    if (!answer.isObject())
        return answer;
    const QJsonObject object = answer.toObject();
    // Only a lone "$count" is a marker. The file passed down is the one read when the marker names
    // none.
    if (object.size() == 1 && object.contains(QLatin1String("$count")))
        return countOf(object.value(QLatin1String("$count")).toObject(), server, file, hospital);
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), counted(it.value(), server, file, hospital));
    return result;
}
