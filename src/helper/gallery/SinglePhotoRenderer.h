#pragma once

#include "toolkit/ItemRenderer.h"

class SinglePhotoItemRenderer;

// A page of the gallery's one-photo-a-page list: the content fills the page.
class SinglePhotoRenderer : public toolkit::ItemRenderer {
    Q_OBJECT

public:
    explicit SinglePhotoRenderer(QWidget* parent = nullptr);

    void setData(const QVariant& data) override;
    SinglePhotoItemRenderer* content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A page is the photo alone: no selection fill or row line over it.
    void paintEvent(QPaintEvent*) override {}

private:
    SinglePhotoItemRenderer* m_content;
};
