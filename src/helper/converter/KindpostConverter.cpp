/*
 * Prepares mailbox answers for display by adding fields to the folder and message records and
 * handing back the same result. Both shaping methods let a refused envelope through untouched
 * before they read its rows. They write through Record::from, so they rely on it giving a handle
 * to the record inside the result, not a copy.
 */
#include "helper/converter/KindpostConverter.h"

#include "helper/DateUtils.h"
#include "helper/ServerAnswer.h"
#include "helper/ShownDate.h"
#include "helper/converter/ConverterRows.h"
#include "platform/amf/Record.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

QVariant KindpostConverter::buildTreeFolder(const QVariant& result) {
    // A refusal stays one, so that it is told rather than shown as an empty mailbox.
    if (ConverterRows::isEnvelope(result) && !ServerAnswer::succeeded(result))
        return result;
    const QVariantList folders = ConverterRows::rows(result);
    // A bare list also ends here as an empty list, even when it holds folders.
    if (folders.isEmpty() || !ConverterRows::isEnvelope(result))
        return QVariantList();
    for (const QVariant& item : folders) {
        if (!Record::isRecord(item))
            continue;
        Record folder = Record::from(item);
        // The title is tested before it is renamed. On a second run it no longer matches, but the
        // mark set the first time stays.
        if (folder.value(QStringLiteral("Title")).toString() == TRASH) {
            folder.set(QStringLiteral("Title"), ARCHIVE);
            folder.set(IS_TRASH, true);
        }
        const QVariant sub = folder.value(QStringLiteral("SubFolder"));
        // A missing or non-list SubFolder becomes an empty list, so readers of children can count
        // on a list.
        folder.set(QStringLiteral("children"),
                   sub.typeId() == QMetaType::QVariantList ? sub.toList() : QVariantList());
    }
    return result;
}

QVariant KindpostConverter::convertMessageFolder(const QVariant& result) {
    if (!ConverterRows::isEnvelope(result) || !ServerAnswer::succeeded(result))
        return result;
    QVariantList messages;
    for (const QVariant& item : ConverterRows::rows(result)) {
        if (!Record::isRecord(item))
            continue;
        Record message = Record::from(item);
        const QDateTime date = DateUtils::toDate(message.value(QStringLiteral("SentDateGMT")));
        message.set(QStringLiteral("TempDate"), date);
        message.set(QStringLiteral("newSentDate"), dateText(date));
        messages << item;
    }
    // Newest first, a message without a date last.
    ConverterRows::stableSortByKey(
        messages,
        [](const QVariant& row) {
            // With std::greater the keys (true, 2000), (true, 1000), (false, 0) keep this order,
            // so an invalid date falls to the end.
            return ConverterRows::instantKey(
                Record::from(row).value(QStringLiteral("TempDate")).toDateTime());
        },
        std::greater<>());
    // The sorted rows are a new list and must be stored back; entries that are not records are
    // gone from it.
    Record::from(result).set(QStringLiteral("Result"), messages);
    return result;
}

bool KindpostConverter::isTrash(const QVariant& folder) {
    // Tests the mark and not the title, since buildTreeFolder has already changed the title.
    return Record::isRecord(folder) && Record::from(folder).value(IS_TRASH).toBool();
}

QString KindpostConverter::dateText(const QDateTime& date) {
    return ShownDate::dayAndTime(date.toLocalTime());
}
