#pragma once

#include "toolkit/ItemRenderer.h"

class MessageRendererItem;

// The row host of the client-mail message list: one MessageRendererItem filling the row, no
// inset, measured by the item.
class MessageRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit MessageRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    MessageRendererItem* m_item;
};
