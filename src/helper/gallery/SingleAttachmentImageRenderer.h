#pragma once

#include "toolkit/ItemRenderer.h"

class SingleAttachmentImageItemRenderer;

// A page of the attachment pager: the content fills the page.
class SingleAttachmentImageRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit SingleAttachmentImageRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    SingleAttachmentImageItemRenderer* content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent*) override {}

private:
    SingleAttachmentImageItemRenderer* m_content;
};
