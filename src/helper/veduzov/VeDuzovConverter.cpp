/*
 * Converts the server's replies into what the bookmark screens show. `tableRows` finds the rows in
 * a reply, the factories turn folder rows into trees, and the bookmark rows are copied, sorted by
 * title and given extra fields. The flat folder lists are stored in the session's bookmark state
 * on the way. `LoadDeletedBookmark` reads the deleted one back, so `LoadAllDeletedBookmarkFolder`
 * must have converted its reply first for the filter to work.
 */
#include "helper/veduzov/VeDuzovConverter.h"

#include "helper/converter/ConverterRows.h"
#include "helper/veduzov/FolderNode.h"
#include "helper/veduzov/TreeDeletedFactory.h"
#include "helper/veduzov/TreeFactory.h"
#include "model/ModelLocator.h"
#include "model/VeDuzovModel.h"
#include "platform/amf/Record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stands between the parts of a record link inside SavedURL; a link without it is not taken apart.
const QString kSeparator = QStringLiteral("%$");
const QString kLegacyStart = QStringLiteral("ClientID=");

VeDuzovModel* state() {
    return ModelLocator::getInstance()->VEDUZOV();
}

// A link part as a number: missing or not a number is NaN, an empty part is 0.
QVariant partNumber(const QStringList& parts, int index) {
    if (index >= parts.size())
        return std::numeric_limits<double>::quiet_NaN();
    const QString text = parts[index].trimmed();
    if (text.isEmpty())
        return 0;
    // "12" gives the integer 12, while "abc" gives NaN.
    return FolderNode::idValue(text);
}

// The text after a part's first "=", up to a second "=".
QString valueAfterKey(const QString& part) {
    const int equals = part.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QString();
    return part.mid(equals + 1).section(QLatin1Char('='), 0, 0);
}

// Reads the number in a "key=number" part: "ClientID=12" gives 12, "ClientID=" gives 0, and a part
// without "=" or a missing part gives NaN.
QVariant keyedNumber(const QStringList& parts, int index) {
    if (index >= parts.size() || !parts[index].contains(QLatin1Char('=')))
        return std::numeric_limits<double>::quiet_NaN();
    // Wrapped in a list of one, so that empty text and bad numbers are treated just as in the
    // newer links.
    return partNumber({valueAfterKey(parts[index])}, 0);
}

void markRecordLink(Record& row) {
    row.set(QStringLiteral("isVeDuzovLink"), true);
    row.set(QStringLiteral("isEmbedURL"), true);
}

// Gives each row a record of its own, so the fields the converters set do not show up in the
// reply.
QVariantList copies(const QVariantList& rows) {
    QVariantList copied;
    for (const QVariant& row : rows)
        copied << QVariant::fromValue(Record::from(row).shallowCopy());
    return copied;
}

} // namespace

// Accepts a plain list of rows or a record in which Tables, then the table's name, then Rows leads
// to them. Any other reply gives an empty list.
QVariantList VeDuzovConverter::tableRows(const QVariant& reply, const QStringList& tables) {
    if (reply.metaType().id() == QMetaType::QVariantList)
        return reply.toList();
    if (!Record::isRecord(reply))
        return {};
    const Record byName = Record::from(Record::from(reply).value(QStringLiteral("Tables")));
    for (const QString& table : tables) {
        // The order of `tables` decides: the first name present wins, even when its table has no
        // rows.
        if (byName.contains(table))
            return Record::from(byName.value(table)).value(QStringLiteral("Rows")).toList();
    }
    return {};
}

QVariantList VeDuzovConverter::sortedByTitle(QVariantList rows) {
    ConverterRows::stableSortByKey(
        rows,
        [](const QVariant& row) {
            return Record::from(row).value(QStringLiteral("URLName")).toString();
        },
        [](const QString& a, const QString& b) {
            // Titles that differ only in case, such as "Cats" and "cats", count as equal, so
            // neither goes before the other.
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    return rows;
}

QVariant VeDuzovConverter::LoadAllBookmarkFolder(const QVariant& reply) {
    const QVariantList rows = tableRows(reply, {QStringLiteral("Table1")});
    // The flat list and the tree come from the same rows, so both describe one reply. Building the
    // tree also updates the main folder in the state.
    state()->setflatFolder(TreeFactory::buildComboArrayFolder(rows));
    return TreeFactory::buildTreeFromResult(rows);
}

QVariant VeDuzovConverter::LoadAllDeletedBookmarkFolder(const QVariant& reply) {
    const QVariantList rows =
        tableRows(reply, {QStringLiteral("Table1"), QStringLiteral("Documents")});
    // `LoadDeletedBookmark` uses this list to tell which bookmarks lie in a deleted folder.
    state()->setflatDeletedFolder(TreeDeletedFactory::buildComboArrayFolder(rows));
    return TreeDeletedFactory::buildTreeFromResult(rows);
}

QVariant VeDuzovConverter::LoadDesktopBookmarkFolder(const QVariant& rows) {
    // Takes the rows directly, without a search for tables; a value that is not a list converts to
    // an empty one and gives no tree.
    return TreeFactory::buildDesktopTreeFromResult(
        TreeFactory::buildComboArrayDesktopFolder(rows.toList()));
}

// Copies and sorts the rows, then fills in the fields the list needs and recognises record links
// in one of three forms: legacy text, newer text, or separate columns. Other rows stay ordinary
// web bookmarks without the link flags.
QVariant VeDuzovConverter::LoadBookmarkForFolder(const QVariant& reply) {
    const QVariantList rows = sortedByTitle(
        copies(tableRows(reply, {QStringLiteral("Table1"), QStringLiteral("Result")})));
    for (const QVariant& value : rows) {
        // `row` shares its fields with the record inside `rows`, so what is set here appears in
        // the list returned at the end.
        Record row = Record::from(value);
        // The title goes into the field that folder rows use for their name; a FolderName sent by
        // the server is replaced.
        row.set(QStringLiteral("FolderName"), row.value(QStringLiteral("URLName")));
        const QVariant savedId = row.value(QStringLiteral("SavedURLID"));
        if (!savedId.isValid() || savedId.isNull())
            row.set(QStringLiteral("SavedURLID"), row.value(QStringLiteral("BookMarkID")));
        row.set(QStringLiteral("checked"), false);
        row.set(QStringLiteral("isFolder"), false);
        const QString link = row.value(QStringLiteral("SavedURL")).toString();
        const QVariant hospital = row.value(QStringLiteral("HospitalId"));
        // The separator is tested before HospitalId, so the parts in the link win over the columns
        // when a row has both.
        if (link.contains(kSeparator)) {
            if (link.startsWith(kLegacyStart))
                recreateVeDuzovLink(row);
            else
                createNewLink(row);
        } else if (hospital.isValid() && !hospital.isNull()) {
            markRecordLink(row);
            row.set(QStringLiteral("clientId"), row.value(QStringLiteral("ClientId")));
            row.set(QStringLiteral("petId"), row.value(QStringLiteral("PetId")));
            row.set(QStringLiteral("dataType"), row.value(QStringLiteral("Species")));
            row.set(QStringLiteral("hospitalId"), hospital);
        }
    }
    return rows;
}

void VeDuzovConverter::createNewLink(Record& row) {
    markRecordLink(row);
    const QStringList parts = row.value(QStringLiteral("SavedURL")).toString().split(kSeparator);
    row.set(QStringLiteral("dataType"), parts.value(1));
    row.set(QStringLiteral("clientId"), partNumber(parts, 2));
    row.set(QStringLiteral("petId"), partNumber(parts, 3));
    row.set(QStringLiteral("hospitalId"), partNumber(parts, 4));
    // Replaces the whole link with its address alone, so it has to come after the split; a second
    // run on the same row would find no parts.
    row.set(QStringLiteral("SavedURL"), parts.value(0));
}

void VeDuzovConverter::recreateVeDuzovLink(Record& row) {
    markRecordLink(row);
    const QStringList parts = row.value(QStringLiteral("SavedURL")).toString().split(kSeparator);
    // Cuts a five-character prefix by length, not at the "=", so an address with "=" in its query
    // stays whole; `valueAfterKey` would end it at the next "=". With fewer than four parts the
    // address is empty, and that replaces SavedURL as well.
    const QString address = parts.size() > 3 ? parts[3].mid(5) : QString();
    row.set(QStringLiteral("veDuzovUrl"), address);
    row.set(QStringLiteral("SavedURL"), address);
    row.set(QStringLiteral("clientId"), keyedNumber(parts, 0));
    row.set(QStringLiteral("petId"), keyedNumber(parts, 1));
    if (parts.size() > 2)
        row.set(QStringLiteral("dataType"), valueAfterKey(parts[2]));
    // The legacy form names no hospital: the editor takes the current one.
    row.set(QStringLiteral("hospitalId"), std::numeric_limits<double>::quiet_NaN());
}

// Keeps the deleted bookmarks that lie outside the deleted folders, then sorts them. One whose
// parent folder is itself deleted is left out.
QVariant VeDuzovConverter::LoadDeletedBookmark(const QVariant& reply) {
    const QVariantList deletedFolders = state()->flatDeletedFolder();
    QVariantList kept;
    for (const QVariant& value : copies(tableRows(reply, {QStringLiteral("Table1")}))) {
        Record row = Record::from(value);
        const QVariant parent = row.value(QStringLiteral("ParentFolderID"));
        const bool inDeletedFolder =
            std::any_of(deletedFolders.begin(), deletedFolders.end(), [&](const QVariant& f) {
                // A bookmark without a parent id compares as NaN, matches no folder and is kept.
                return FolderNode::sameId(Record::from(f).value(QStringLiteral("SavedFolderID")),
                                          parent);
            });
        if (inDeletedFolder)
            continue;
        row.set(QStringLiteral("isFolder"), false);
        // `value` holds the same record as `row`, so the isFolder set just above goes along with
        // it.
        kept << value;
    }
    return sortedByTitle(kept);
}
