#pragma once

#include "toolkit/ArrayCollection.h"
#include "toolkit/View.h"

class GalleryViews;
class QLabel;
class QPushButton;
namespace strandkit {
class DelegateInvoker;
class Task;
} // namespace strandkit

// "Attachment Viewer": the documents filed under a note's bookmark, one a page or as tiles.
// It only shows: nothing changes on the server and nothing is handed back.
class AttachmentVeDuzovGallery : public toolkit::View {
    Q_OBJECT

public:
    explicit AttachmentVeDuzovGallery(QWidget* parent = nullptr);

    toolkit::ArrayCollection* attachments() { return &m_attachments; }
    GalleryViews* views() const { return m_views; }

protected:
    void activate() override;

private:
    void loaded(strandkit::Task* task);
    void viewChanged(bool single);

    toolkit::ArrayCollection m_attachments;
    GalleryViews* m_views;
    strandkit::DelegateInvoker* m_diLoadAttachmentFile;
    QPushButton* m_btnView;
    QLabel* m_lblEmpty;
};
