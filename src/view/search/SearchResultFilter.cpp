/*
 * Decides which search rows a filter key lets through and builds the choices offered for those
 * keys. The "data" text of an entry is the key that accepts compares, so a key changed in one
 * place must change in the other. applyTo turns a key into a filter function on a collection,
 * which then calls accepts for its rows; the class holds no state of its own.
 */
#include "view/search/SearchResultFilter.h"

#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "view/search/DoCommonSearchFilter.h"

namespace {
// A row without a Code counts as coded.
bool hasCode(const Record& row) {
    const QVariant code = row.value(QStringLiteral("Code"));
    return code.isNull() || !code.toString().isEmpty();
}
} // namespace

QVariant SearchResultFilter::entry(const QString& label, const QString& data, const QString& type) {
    Record row;
    row.set(QStringLiteral("label"), label);
    row.set(QStringLiteral("data"), data);
    row.set(QStringLiteral("type"), type);
    return QVariant::fromValue(row);
}

QVariantList SearchResultFilter::entries(const QString& type) {
    const QString all = QStringLiteral("all");
    const QVariantList every{
        entry(QStringLiteral("All"), all, all),
        entry(QStringLiteral("Active Client"), QStringLiteral("activeClient"),
              QStringLiteral("client")),
        entry(QStringLiteral("Inactive Client"), QStringLiteral("inActiveClient"),
              QStringLiteral("client")),
        entry(QStringLiteral("Active Pet Name"), QStringLiteral("actpet"), QStringLiteral("pet")),
        entry(QStringLiteral("Deceased Pet Name"), QStringLiteral("deadpet"),
              QStringLiteral("pet")),
        entry(QStringLiteral("Labwork"), QStringLiteral("lab"), all)};
    // Type "all" needs its own exit, since the loop below would keep only the entries whose type
    // is "all".
    if (type == all)
        return every;
    QVariantList kept;
    for (const QVariant& row : every) {
        const QString rowType = Record::from(row).value(QStringLiteral("type")).toString();
        // Labwork has type "all", so it survives every choice: "client" yields All, Active Client,
        // Inactive Client and Labwork, while an empty type yields just All and Labwork.
        if (rowType == all || rowType == type)
            kept << row;
    }
    return kept;
}

void SearchResultFilter::applyTo(toolkit::ArrayCollection* rows, const QString& key) {
    if (!rows)
        return;
    if (key == QLatin1String("all"))
        rows->setFilterFunction({});
    else
        rows->setFilterFunction([key](const QVariant& row) { return accepts(key, row); });
    rows->refresh();
}

bool SearchResultFilter::accepts(const QString& key, const QVariant& value) {
    using Kind = DoCommonSearchFilter::Kind;
    const Kind kind = DoCommonSearchFilter::kindOf(value);
    const Record row = Record::from(value);
    const bool active = row.value(QStringLiteral("IsActive")).toBool();
    if (key == QLatin1String("activeClient"))
        return kind == Kind::Client && active;
    if (key == QLatin1String("inActiveClient"))
        return kind == Kind::Client && !active;
    const bool deceased = row.value(QStringLiteral("IsDeceased")).toBool();
    // For patients this is the exact opposite of "deadpet", so each patient passes one of the two.
    // An active, living patient with Code "M" or with no Code at all lands in "deadpet"; with an
    // empty Code it lands in "actpet".
    if (key == QLatin1String("actpet"))
        return kind == Kind::Patient && !deceased && active && !hasCode(row);
    if (key == QLatin1String("deadpet"))
        return kind == Kind::Patient && (deceased || !active || hasCode(row));
    if (key == QLatin1String("lab"))
        return kind == Kind::Lab;
    return true;
}

QString SearchResultFilter::statusWord(const QString& code) {
    static const QHash<QString, QString> words{
        {QStringLiteral("M"), QStringLiteral("M O V E D")},
        {QStringLiteral("G"), QStringLiteral("G I V E N")},
        {QStringLiteral("I"), QStringLiteral("I N A C T I V E")},
        {QStringLiteral("K"), QStringLiteral("K I L L E D")},
        {QStringLiteral("D"), QStringLiteral("D E C E A S E A D")},
        {QStringLiteral("X"), QStringLiteral("M I S S I N G")}};
    // The lookup is case-sensitive, and a missing key gives an empty string.
    return words.value(code);
}
