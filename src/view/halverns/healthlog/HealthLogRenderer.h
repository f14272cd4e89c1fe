#pragma once

#include "helper/component/GenericItemRenderer.h"

namespace halverns {

// The practice health log's row host: a pending entry on a grey ground, any other on white
// (the skin's `HealthLogRenderer[pending]`), around its content, inset 10 pixels at 160 dpi.
class HealthLogRenderer : public GenericItemRenderer {
    Q_OBJECT

public:
    explicit HealthLogRenderer(QWidget* parent = nullptr);
    // A row whose tick bubbles `tickEvent` instead of "itemChecked".
    explicit HealthLogRenderer(const QString& tickEvent, QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int inset() const;
};

} // namespace halverns
