/*
 * Declares a widget that holds one row and the image showing it; setData() replaces the row and
 * the picture together, and the image is the widget's Qt child.
 */
#pragma once

#include <QVariant>
#include <QWidget>

namespace toolkit {
class AsyncImage;
}

// The picture of one thumbnail tile.
class PhotoItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit PhotoItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    toolkit::AsyncImage* imgLogo() const { return m_imgLogo; }

private:
    QVariant m_data;
    toolkit::AsyncImage* m_imgLogo;
};
