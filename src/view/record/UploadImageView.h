#pragma once

#include "toolkit/View.h"

#include <QImage>

class QLabel;
class QPushButton;
struct Fault;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class BusyIndicator;
}

// "Upload Image": shows the picture from the gallery, turns it by 90 degrees clockwise per
// press, and uploads it as a new non-primary JPEG photo of the client or patient.
// Data: {photoType, subjectInfo, bitmapData (QImage)}. Every pop hands the gallery
// {photoType, subjectInfo} so that it lists its photos again.
class UploadImageView : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString DEFAULT = QStringLiteral("default");
    static inline const QString LOADING = QStringLiteral("loading");

    explicit UploadImageView(QWidget* parent = nullptr);

    QImage bitmap() const { return m_bitmap; }
    QVariant returnObject() const override;
    // The upload record for these JPEG bytes, titled by the given moment.
    static QVariant photoRecord(const QByteArray& jpeg, qint64 msecsSinceEpoch);

protected:
    void activate() override;

private:
    void rotate();
    void upload();
    void uploaded(strandkit::Task* task);
    void failed(const QString& message);
    void showBitmap();

    int m_photoType = 0;
    QVariant m_subjectInfo;
    QImage m_bitmap;
    strandkit::DelegateInvoker* m_diUploadPhotosClient;
    strandkit::DelegateInvoker* m_diUploadPhotosPet;
    QLabel* m_img;
    QLabel* m_lblStatus;
    QPushButton* m_btnRotate;
    QPushButton* m_btnUpload;
    QPushButton* m_btnCancel;
    toolkit::BusyIndicator* m_busy;
};
