#pragma once

#include <QString>
#include <QVariant>

namespace toolkit {
class ArrayCollection;
}

// The six filters of search results (label, key, type) and their rules, and the status
// words of a patient's code.
class SearchResultFilter {
public:
    SearchResultFilter() = delete;

    // {label, data (the key), type} rows; for a type other than "all" only the entries of
    // type "all" or of that type.
    static QVariantList entries(const QString& type = QStringLiteral("all"));
    // A {label, data, type} choice row, as the search's choosers show them.
    static QVariant entry(const QString& label, const QString& data, const QString& type);
    // Whether the row passes the filter of `key` ("all" and unknown keys pass every row).
    static bool accepts(const QString& key, const QVariant& row);
    // Gives the rows the filter of `key` ("all" removes it) and refreshes them.
    static void applyTo(toolkit::ArrayCollection* rows, const QString& key);
    // "M O V E D" and so on; empty for no or an unknown code.
    static QString statusWord(const QString& code);
};
