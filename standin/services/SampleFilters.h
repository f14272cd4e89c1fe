#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariantList>

class StandinServer;

// What the servers do with the arguments a screen filters by, done to sample rows: an
// operation's entry (or the case that answered) lists under "filter" what narrows its rows:
//   {"rows": "Result",                   path to the lists of rows in the answer ("*" steps
//                                        through lists, "" for an answer that is the list)
//    "match": {"OwnerId": "2"},          row field -> argument path: a row stays when the field
//                                        equals one of the values the path reaches
//    "within": {"Date": ["1", "2"]},     row field holding a date -> paths of the first and
//                                        the last day: a row stays when its day lies between
//    "words": {"3": ["Name", "OwnerName"]},  argument path -> row fields: a row stays when each
//                                        word of the argument's text is in one of the fields
//    "where": {"Status": "Pending"},    row field -> a value (or a list of values) it must hold
//    "unless": {"3": true},              the filter is skipped when the arguments hold this, as
//                                        a case's "when" (a "Show Reviewed" switch that is on);
//                                        a list of them: when any holds
//    "all": [-1, 0],                     argument values that ask for every row (a missing or
//                                        null argument, an empty text or list always do)
//    "count": ["RecordCount"],           answer fields set to the number of rows that stayed
//    "single": true,                     the answer is one record: the first row that stays
//                                        takes the place of the list (a plain path, no "*")
//    "none": {"IsSuccess": false, ...},  with "single", the answer when no row stays (else
//                                        the list's place holds null)
//    "page": {"index": "1.PageIndex", "size": "1.PageSize", "default": 10}}
//                                        the rows of the page asked (from 1), "RecordCount"
//                                        and "PageCount" set to those of the rows that stayed
// A "filter" may be one such object or a list of them.
//
// Counts that belong to a list are counted from it, so that they agree with it for the whole
// run, changes included: {"$count": {"list": "GetFailedLogin", "file": "services/Other",
// "rows": "Result", "where": {"Status": "Pending"}, "cases": [1]}} is the number of rows of
// that operation's own answer (unless "own" is false) and of the cases named by index whose
// fields equal "where".
//
// Calendar rows follow the period a call asks: {"$eachMonth": {"year": "1.ExactYearValue",
// "row": ROW}} is twelve rows, {"$eachDay": {"year": ..., "month": "1.ExactMonthValue", "row":
// ROW}} one row for each day of that month (with "week": a path, the days of that week of it:
// week N is days 7N-6 to 7N), {"$eachWeek": {...}} one row per week of the month (the current
// year or month where a path reaches nothing); in a list they take the place of their marker.
// In ROW, {"$at": "MMM yyyy"} is the row's first day as text, {"$weekLabel": "Week-"} "Week-"
// and the week's number, {"$cycle": [a, b]} a, b, a, ... by the row's place, and
// {"$perDay": 10} ten for each of its days up to today, so a month adds up its days and no day
// after today has any. {"$asked": {"year": ..., "month": ...,
// "day": ..., "hours": 9, "format": "MM/dd/yyyy hh:mm AP"}} is the moment the arguments name.
class SampleFilters {
public:
    static QJsonValue expanded(const QJsonValue& answer, const QVariantList& arguments);

    static QJsonValue apply(const QJsonValue& answer, const QJsonValue& filters,
                            const QVariantList& arguments);

    // The answer with its "$count" markers replaced by the counts; `file` is the caller's own,
    // `hospital` the one whose world rows a counted list holds.
    static QJsonValue counted(const QJsonValue& answer, const StandinServer& server,
                              const QString& file, const QString& hospital = QString());
};
