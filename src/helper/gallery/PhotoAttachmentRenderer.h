#pragma once

#include <QVariant>
#include <QWidget>

namespace toolkit {
class AsyncImage;
}

// The picture of one attachment tile: every file is loaded, whatever its name says; one that
// fails to load or to decode shows the no-preview picture.
class PhotoAttachmentRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit PhotoAttachmentRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    toolkit::AsyncImage* image() const { return m_image; }

private:
    QVariant m_data;
    toolkit::AsyncImage* m_image;
};
