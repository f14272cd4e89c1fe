#pragma once

#include "view/components/GenericItemRenderer.h"

// One review comment: the reviewer's picture, name and date, the review's stars (`clientRate`,
// shown only: a click changes nothing) and the comment below.
class ReviewDetailDashboardClass : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit ReviewDetailDashboardClass(QWidget* parent = nullptr);

    // The review's date as the row shows it ("12/27/2026"); the text itself when it reads as
    // no date.
    static QString dateText(const QVariant& value);
};
