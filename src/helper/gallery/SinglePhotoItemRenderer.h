#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;
namespace toolkit {
class AsyncImage;
}

// One whole page of the gallery's paged list: the picture, and a loading label until the
// first picture has arrived.
class SinglePhotoItemRenderer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit SinglePhotoItemRenderer(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);
    toolkit::AsyncImage* imgLogo() const { return m_imgLogo; }
    QLabel* lblLoader() const { return m_lblLoader; }

private:
    QVariant m_data;
    QLabel* m_lblLoader;
    toolkit::AsyncImage* m_imgLogo;
};
