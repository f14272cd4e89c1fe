#pragma once

#include "helper/component/GenericItemRenderer.h"

class MoreItemRenderer;

// The row host of the menu settings list: one MoreItemRenderer at full width. A null entry is
// ignored, so the row keeps the entry it had.
class MoreClassRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit MoreClassRenderer(QWidget* parent = nullptr);
    void setData(const QVariant& data) override;
    MoreItemRenderer* moreDetail() const { return m_moreDetail; }

private:
    MoreItemRenderer* m_moreDetail;
};
