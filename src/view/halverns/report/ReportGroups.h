#pragma once

#include "helper/chart/ChartSeries.h"

#include <QString>
#include <QVariantList>

// The stacked answers of the time-based reports: groups {Group, Items: points {Label, Total}}
// in the server's order, and what the screens make of them.
class ReportGroups {
public:
    ReportGroups() = delete;

    static QVariantList itemsOf(const QVariant& group);
    static QString nameOf(const QVariant& group);

    // One series per group over its points, named by the group's `nameField`.
    static QList<ChartSeries> series(const QVariantList& groups,
                                     const QString& nameField = QStringLiteral("Group"));

    // One row per period label, in the order the labels first occur: {Label, Detail, Type,
    // isParent}. Detail names every group's count of that period, "Group: Total" joined by
    // " | "; isParent says whether those counts add up to anything.
    static QVariantList summaryRows(const QVariantList& groups, const QString& type = {});

    // The day's items: each group's first point, a copy labelled by the group's name. A group
    // without points gives none.
    static QVariantList dayItems(const QVariantList& groups);
};
