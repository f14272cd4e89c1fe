#pragma once

#include "toolkit/Skin.h"

#include <QPixmap>

class QLabel;

// An arrow on a button: "over" and "down" show the arrow, "up" the picture the layout gave
// the image (none unless set), "disabled" the arrow at half opacity. It starts disabled.
class ArrowButtonSkin : public toolkit::Skin {
    Q_OBJECT

public:
    ArrowButtonSkin(const char* pictureName, int size, QWidget* parent = nullptr);

    QLabel* image() const { return m_image; }
    QPixmap arrowPicture() const { return m_arrow; }
    void setLayoutPicture(const QPixmap& picture);
    QSize sizeHint() const override { return {m_size, m_size}; }

protected:
    void stateChanged(const QString& from, const QString& to) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();

    QLabel* m_image;
    QPixmap m_arrow;
    QPixmap m_layoutPicture;
    int m_size;
};
