#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

class HospitalSwitchGuard;
class PhotoPicker;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class BusyIndicator;
class ListView;
} // namespace toolkit

// The photos to add for the patient of an appointment without a site photo: each one picked
// from the library or taken with the camera, turned and titled on the upload screen, shown
// as a thumbnail in "listThumbnail", and all of them uploaded together by "btnSave". A failed
// upload keeps them, so that saving again sends them again. Data: the appointment row.
class ChangePhoto : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString LOADING = QStringLiteral("loading");

    explicit ChangePhoto(QWidget* parent = nullptr);

    // The pending PhotoParamVo records, in the order they were added.
    QVariantList pendingPhotos() const { return m_photos; }
    toolkit::ListView* listThumbnail() const { return m_listThumbnail; }

    // The one place that says how the photos are stored: the patient-photo upload with the
    // hospital, the row's patient and the photos.
    static strandkit::DelegateInvoker* uploadCall(double hospital, const QVariant& row,
                                                  const QVariantList& photos, QObject* parent);

protected:
    void creationComplete() override;
    void activate() override;

private:
    void save();
    void uploaded(strandkit::Task* task);
    void uploadFailed(const QString& reason);
    void addPhoto(const QVariant& photo);

    QVariantList m_photos;
    toolkit::ArrayCollection m_thumbnails;
    HospitalSwitchGuard* m_hospital;
    PhotoPicker* m_picker;
    toolkit::ListView* m_listThumbnail;
    QPushButton* m_btnUpload;
    QPushButton* m_btnSave;
    QPushButton* m_btnCancel;
    toolkit::BusyIndicator* m_busy;
};
