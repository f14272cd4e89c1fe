#pragma once

#include "helper/component/GenericItemRenderer.h"

// One review site's share: a square in the site's colour, its name, a divider and
// "45 reviews (73%)". A tap opens nothing.
class TalkHospitalReviewRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit TalkHospitalReviewRenderer(QWidget* parent = nullptr);

    static QString shareText(const QVariant& row);
};
