#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

#include <QPointer>

class PagedListSkin;
class PhotoPicker;
class QLabel;
class QPushButton;
struct Fault;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit
namespace toolkit {
class BusyIndicator;
class ListView;
} // namespace toolkit

// "Photo Gallery": the web-site photos of one client or patient, one per page ("single") or as
// thumbnails ("list"); sets the primary photo, deletes one, and adds one from the photo
// library or the camera through the upload screen.
// Data: {photoType: 0 client / 1 patient, subjectInfo: the client or patient record}.
class PhotoGallery : public toolkit::View {
    Q_OBJECT

public:
    static inline const QString SINGLE = QStringLiteral("single");
    static inline const QString LIST = QStringLiteral("list");

    explicit PhotoGallery(QWidget* parent = nullptr);

    int photoType() const { return m_photoType; }
    QVariant subjectInfo() const { return m_subjectInfo; }
    toolkit::ArrayCollection* photoGalery() { return &m_photoGalery; }
    int imgIndex() const { return m_imgIndex; }
    // The row the set-primary and delete buttons act on, -1 for none.
    int currentPhotoIndex() const;

    toolkit::ListView* pagedList() const { return m_pagedList; }
    toolkit::ListView* listThumbnail() const { return m_listThumbnail; }
    PagedListSkin* pagedListSkin() const { return m_skin; }

protected:
    void activate() override;

private:
    void loadPhotoGalery();
    void galleryLoaded(strandkit::Task* task);
    void selectAfterLoad();
    void applySelection();
    void setPrimary();
    void primaryChanged(strandkit::Task* task);
    void askDelete();
    void deleteImageHandler(const QVariant& photo);
    void photoDeleted(strandkit::Task* task);
    void toggleView();
    void thumbnailDoubleTapped(int index);
    void callFailed(const QString& what, const Fault& fault);
    void setBusy(bool busy);
    void updateEmptyLabel();
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_photoType = 0;
    QVariant m_subjectInfo;
    toolkit::ArrayCollection m_photoGalery;
    int m_imgIndex = -1;

    strandkit::DelegateInvoker* m_diGetGallery;
    strandkit::DelegateInvoker* m_diGetGalleryAnimal;
    strandkit::DelegateInvoker* m_diSetPrimaryClient;
    strandkit::DelegateInvoker* m_diSetPrimaryAnimal;
    strandkit::DelegateInvoker* m_diDeletePhotoOwner;
    strandkit::DelegateInvoker* m_diDeletePhotoAnimal;

    toolkit::ListView* m_pagedList;
    toolkit::ListView* m_listThumbnail;
    PagedListSkin* m_skin;
    QLabel* m_lblNoPhoto;
    QPushButton* m_btnUpload;
    QPushButton* m_btnDelete;
    QPushButton* m_btnPrimary;
    QPushButton* m_btnToggle;
    toolkit::BusyIndicator* m_busy;
    PhotoPicker* m_picker;
};
