#pragma once

#include "helper/component/GenericItemRenderer.h"

// One review site with its totals and its sync-log record: the name and the "See the reviews"
// link (it bubbles "ReviewDetail" with the row), the review total and last synchronisation,
// and the average rating in stars (shown only).
class HospitalSyncRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    static inline const QString REVIEW_DETAIL = QStringLiteral("ReviewDetail");

    explicit HospitalSyncRenderer(QWidget* parent = nullptr);

    // "45 reviews, average 4.6"
    static QString totalsText(const QVariant& row);
    // "Synchronized 12/27/2026 23:00 (Done)", "Synchronizing now" while the site runs.
    static QString syncText(const QVariant& row);
};
