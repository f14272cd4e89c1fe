#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <QVariantList>

// How sample data looks into the arguments of a call. A path names a value inside them by
// dotted steps: a list index ("1"), a record field ("PageIndex"), or "*" for every item of a
// list ("0.*.TestId"); the first step is the argument's position.
class SampleArguments {
public:
    // Every value the path reaches (several where it passes a "*", none where a step is missing).
    static QVariantList resolve(const QVariant& root, const QString& path);
    static QVariantList resolve(const QVariantList& arguments, const QString& path);

    // Whether a call's value matches a sample value. Numbers compare by value, texts as texts,
    // null matches a null or missing value; a JSON object without markers matches a record
    // whose named fields match (other fields are free), a JSON array a list item by item, and a
    // marker ("$today", "$date", ...) the value it stands for.
    static bool matches(const QVariant& actual, const QJsonValue& expected);

    // A case's "when": {"1": {"PageIndex": 2}, "0.*.Status": "Reviewed"} holds when every key's
    // path reaches at least one value that matches.
    static bool caseApplies(const QJsonObject& when, const QVariantList& arguments);

    // A call's value written back as sample JSON (records as objects with "$class", dates as
    // "$date"), for sample rows that take what the call sent.
    static QJsonValue toJson(const QVariant& value);
};
