/*
 * Flattens a grouped search answer into one row list, tagging each row with its group's handler,
 * which kindOf later reads to tell client, lab and patient rows apart; convert therefore has to
 * run before rows and kindOf.
 */
#include "view/search/DoCommonSearchFilter.h"

#include "platform/amf/Record.h"

QVariant DoCommonSearchFilter::convert(const QVariant& answer) {
    Record reply = Record::from(answer);
    if (reply.isEmpty())
        return answer;
    QVariantList flat;
    for (const QVariant& group : reply.value(QStringLiteral("Result")).toList()) {
        const Record groupRecord = Record::from(group);
        const QVariant rows = groupRecord.value(QStringLiteral("Result"));
        if (rows.metaType().id() != QMetaType::QVariantList)
            continue;
        const QVariant handler = groupRecord.value(QStringLiteral("ServiceHandler"));
        for (const QVariant& row : rows.toList()) {
            Record rowRecord = Record::from(row);
            rowRecord.set(QStringLiteral("resultFrom"), handler);
            // The variant itself is kept, not rowRecord, so the tag counts on both sharing one
            // record.
            flat << row;
        }
    }
    reply.set(QStringLiteral("Result"), flat);
    return answer;
}

QVariantList DoCommonSearchFilter::rows(const QVariant& converted) {
    return Record::from(converted).value(QStringLiteral("Result")).toList();
}

DoCommonSearchFilter::Kind DoCommonSearchFilter::kindOf(const QVariant& row) {
    const QString from = Record::from(row).value(QStringLiteral("resultFrom")).toString();
    if (from == CLIENT_HANDLER)
        return Kind::Client;
    if (from == LAB_HANDLER)
        return Kind::Lab;
    // Any other handler, or a missing tag, counts as patient.
    return Kind::Patient;
}
