#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Reading the shapes results come in, written once for every converter.
class ConverterRows {
public:
    ConverterRows() = delete;

    // The rows of a list, or of an envelope's "Result"; none for anything else.
    static QVariantList rows(const QVariant& result);
    // Whether the value is an envelope record (as opposed to a bare list or text).
    static bool isEnvelope(const QVariant& result);
    // A missing, null or empty value.
    static bool isEmpty(const QVariant& value);
    // A value as a number the way the servers' script reads one: an empty text or null is
    // 0, a text that is no number is NaN.
    static double number(const QVariant& value);
    // A number without a needless fraction ("5", not "5.0"), any other value as its text.
    static QString text(const QVariant& value);
    // Ascending by a field read as a number; rows that compare equal keep their order.
    static QVariantList sortedByNumber(QVariantList rows, const QString& field);
    // Ascending by a field compared as case-sensitive text.
    static QVariantList sortedByText(QVariantList rows, const QString& field);

    // A moment as a sort key that orders as QDateTime does (an invalid one before any valid
    // one), compared without converting either moment again.
    static std::pair<bool, qint64> instantKey(const QDateTime& moment) {
        return moment.isValid() ? std::pair(true, moment.toMSecsSinceEpoch())
                                : std::pair(false, qint64(0));
    }

    // Sorts the rows by a key read once per row, not once per comparison; rows whose keys
    // compare equal keep their order.
    template <typename KeyOf, typename Less = std::less<>>
    static void stableSortByKey(QVariantList& rows, KeyOf keyOf, Less less = {}) {
        using Key = std::decay_t<decltype(keyOf(std::declval<const QVariant&>()))>;
        std::vector<std::pair<Key, qsizetype>> keyed;
        keyed.reserve(size_t(rows.size()));
        for (qsizetype i = 0; i < rows.size(); ++i)
            keyed.emplace_back(keyOf(rows.at(i)), i);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
        QVariantList sorted;
        sorted.reserve(rows.size());
        for (const auto& entry : keyed)
            sorted.append(rows.at(entry.second));
        rows = std::move(sorted);
    }
};
