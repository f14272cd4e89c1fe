/*
 * Reshapes grouped report answers into what charts and lists can take. A group stands for one kind
 * and its points for periods; series() keeps that layout, summaryRows() turns it round to one row
 * per period, and dayItems() reduces each group to a single row. The methods are static and hold
 * nothing between calls.
 */
#include "view/halverns/report/ReportGroups.h"

#include "helper/RowCopy.h"
#include "helper/chart/ChartBuilder.h"
#include "platform/amf/Record.h"

#include <QHash>

#include <cmath>

QVariantList ReportGroups::itemsOf(const QVariant& group) {
    return ChartBuilder::field(group, QStringLiteral("Items")).toList();
}

QString ReportGroups::nameOf(const QVariant& group) {
    return ChartBuilder::field(group, QStringLiteral("Group")).toString();
}

// A group without points still gives a series, here an empty one, whereas dayItems() leaves it
// out.
QList<ChartSeries> ReportGroups::series(const QVariantList& groups, const QString& nameField) {
    QList<ChartSeries> made;
    for (const QVariant& group : groups)
        made << ChartSeries{itemsOf(group), ChartBuilder::field(group, nameField).toString()};
    return made;
}

// Groups A (Jan 2, Feb 0) and B (Jan 1) give Jan with "A: 2 | B: 1", isParent true, and Feb with
// "A: 0", isParent false.
QVariantList ReportGroups::summaryRows(const QVariantList& groups, const QString& type) {
    struct Period {
        QStringList parts;
        qint64 sum = 0;
    };
    // QHash has no fixed order, so the order of first occurrence is kept apart.
    QStringList order;
    QHash<QString, Period> periods;
    for (const QVariant& group : groups) {
        const QString name = nameOf(group);
        for (const QVariant& point : itemsOf(group)) {
            const QString label = ChartBuilder::field(point, QStringLiteral("Label")).toString();
            if (!periods.contains(label))
                order << label;
            Period& period = periods[label];
            const QVariant total = ChartBuilder::field(point, QStringLiteral("Total"));
            period.parts << name + QStringLiteral(": ") + total.toString();
            const double value = ChartBuilder::number(point, QStringLiteral("Total"));
            // Fractions are cut before adding, so a lone 0.5 counts as 0. A value that is not
            // finite is left out of the sum, but its text stays in Detail.
            if (std::isfinite(value))
                period.sum += qint64(std::trunc(value));
        }
    }
    QVariantList rows;
    for (const QString& label : order) {
        const Period& period = periods[label];
        Record row;
        row.set(QStringLiteral("Label"), label);
        row.set(QStringLiteral("Detail"), period.parts.join(QStringLiteral(" | ")));
        row.set(QStringLiteral("Type"), type);
        row.set(QStringLiteral("isParent"), period.sum != 0);
        rows << QVariant::fromValue(row);
    }
    return rows;
}

QVariantList ReportGroups::dayItems(const QVariantList& groups) {
    QVariantList items;
    for (const QVariant& group : groups) {
        const QVariantList points = itemsOf(group);
        if (points.isEmpty())
            continue;
        // The copy keeps the new Label out of the point that the answer still holds.
        const QVariant copy = RowCopy::deep(points.first());
        Record item = Record::isRecord(copy) ? Record::from(copy) : Record::fromMap(copy.toMap());
        item.set(QStringLiteral("Label"), nameOf(group));
        items << QVariant::fromValue(item);
    }
    return items;
}
