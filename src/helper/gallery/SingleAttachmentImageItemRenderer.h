#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
namespace toolkit {
class AsyncImage;
}

// One page of the attachment pager: a picture file is loaded (with a loading text until it
// arrives), any other file, and a picture that fails, shows the no-preview picture.
class SingleAttachmentImageItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SingleAttachmentImageItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    toolkit::AsyncImage* image() const { return m_image; }
    QLabel* loader() const { return m_lblLoader; }

private:
    QVariant m_data;
    toolkit::AsyncImage* m_image;
    QLabel* m_lblLoader;
    QLabel* m_lblName;
};
