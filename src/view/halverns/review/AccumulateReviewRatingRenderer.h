#pragma once

#include "helper/component/GenericItemRenderer.h"

// One star value: "5 stars", "5 reviews", the blue arrow, and the per-site counts
// (`siteRecord`, "a = 3, b = 2") below. A tap opens the star value's detail.
class AccumulateReviewRatingRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit AccumulateReviewRatingRenderer(QWidget* parent = nullptr);

    // "0 stars", "1 star", "5 stars"
    static QString starText(const QVariant& starRow);
};
