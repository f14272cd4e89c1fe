#pragma once

#include "helper/gallery/PhotoTurnView.h"

namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Upload Image": shows the picture from the gallery, turns it by 90 degrees clockwise per
// press, and uploads it as a new non-primary JPEG photo of the client or patient.
// Data: {photoType, subjectInfo, bitmapData (QImage)}. Every pop hands the gallery
// {photoType, subjectInfo} so that it lists its photos again.
class UploadImageView : public PhotoTurnView {
    Q_OBJECT

public:
    explicit UploadImageView(QWidget* parent = nullptr);

    QVariant returnObject() const override;
    // The upload record for these JPEG bytes, titled by the given moment.
    static QVariant photoRecord(const QByteArray& jpeg, qint64 msecsSinceEpoch);

protected:
    void activate() override;
    void upload() override;

private:
    void uploaded(strandkit::Task* task);

    int m_photoType = 0;
    QVariant m_subjectInfo;
    strandkit::DelegateInvoker* m_diUploadPhotosClient;
    strandkit::DelegateInvoker* m_diUploadPhotosPet;
};
