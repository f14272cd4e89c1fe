#pragma once

#include "toolkit/ItemRenderer.h"

class PhotoAttachmentRenderer;

// A square tile of the attachment grid, sized as the photo gallery's tiles.
class PhotoAttachmentImageRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit PhotoAttachmentImageRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    int measuredHeight(int width) const override;
    int measuredWidth() const override;
    PhotoAttachmentRenderer* content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PhotoAttachmentRenderer* m_content;
};
