/*
 * Loads the documents of one note from the server and shows them one per page or as tiles. Opening
 * the screen sends the member id and the note's bookmark id; the answer replaces the rows of the
 * one collection handed to GalleryViews. The button only asks GalleryViews to toggle, and its
 * signal comes back to the slot that chooses between pager, grid and empty label.
 */
#include "view/notes/AttachmentVeDuzovGallery.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/SkinPictures.h"
#include "helper/gallery/GalleryViews.h"
#include "helper/gallery/PhotoAttachmentImageRenderer.h"
#include "helper/gallery/PhotoRenderer.h"
#include "helper/gallery/SingleAttachmentImageRenderer.h"
#include "helper/veduzov/VeDuzovConverter.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AttachmentVeDuzovGallery::AttachmentVeDuzovGallery(QWidget* parent)
    : toolkit::View(parent)
    , m_views(new GalleryViews(this, &m_attachments, PhotoRenderer::tileSide()))
    , m_btnView(new QPushButton(this))
    , m_lblEmpty(new QLabel(tr("This note has no attachments."), this)) {
    setTitle(tr("Attachment Viewer"));
    setTabBarVisible(false);
    m_diLoadAttachmentFile =
        new strandkit::DelegateInvoker(bindOperation(ServiceLocator::getInstance()->veDuzovService,
                                                     &VeDuzovServices::LoadAllDocumentsForBookmark),
                                       this);
    // A failure leaves the views as they were; the shared watcher of screen calls says so.
    m_diLoadAttachmentFile->subscribe(&strandkit::Task::completed, this,
                                      &AttachmentVeDuzovGallery::loaded);

    m_views->pager()->setItemRenderer<SingleAttachmentImageRenderer>();
    m_views->grid()->setItemRenderer<PhotoAttachmentImageRenderer>();
    m_btnView->setObjectName(QStringLiteral("btnView"));
    m_btnView->setFlat(true);
    m_lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    m_lblEmpty->setAlignment(Qt::AlignCenter);
    connect(m_btnView, &QPushButton::clicked, m_views, &GalleryViews::toggle);
    connect(m_views, &GalleryViews::viewChanged, this, &AttachmentVeDuzovGallery::viewChanged);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_btnView, 0, Qt::AlignLeft);
    // Pager, grid and label have the same stretch, and a hidden widget takes no room in the
    // layout, so the one that is visible fills the column.
    column->addWidget(m_views->pager(), 1);
    column->addWidget(m_views->grid(), 1);
    column->addWidget(m_lblEmpty, 1);
    // Sets icon and visibility before any load: the collection is still empty, so the label shows
    // and both views are hidden.
    viewChanged(true);
}

void AttachmentVeDuzovGallery::activate() {
    const Record note = Record::from(data());
    // Without a note there is no bookmark to ask for, so no call goes out and the rows stay as
    // they are.
    if (note.isEmpty())
        return;
    m_diLoadAttachmentFile->setArguments(
        QVariantList{ModelLocator::getInstance()->USER_DATA()->MemberId(),
                     note.value(QStringLiteral("BookmarkURLId"))});
    m_diLoadAttachmentFile->execute();
}

void AttachmentVeDuzovGallery::loaded(strandkit::Task* task) {
    m_attachments.setSource(
        VeDuzovConverter::tableRows(task->resultObject(), {QStringLiteral("Table1")}));
    // The mode is the same as before, but the collection may have gone from empty to filled or
    // back, so visibility is worked out again.
    viewChanged(m_views->isSingle());
    m_views->clearSelection();
}

// Takes the view now chosen. With three rows and single true, the button gets the photo_set icon
// and "Tiles", and only the pager shows; with no rows only the label shows, whatever single says.
void AttachmentVeDuzovGallery::viewChanged(bool single) {
    // The button shows the view it leads to.
    const int side = toolkit::Density::pick(32, 48, 64);
    m_btnView->setIcon(QIcon(
        toolkit::Picture::load(SkinPictures::path(single ? "photo_set" : "photo_single"), side)));
    m_btnView->setIconSize(QSize(side, side));
    m_btnView->setToolTip(single ? tr("Tiles") : tr("One per page"));
    // The button has an icon and no text, so assistive tools need the name set here.
    m_btnView->setAccessibleName(m_btnView->toolTip());
    const bool empty = m_attachments.isEmpty();
    m_lblEmpty->setVisible(empty);
    m_views->pager()->setVisible(!empty && single);
    m_views->grid()->setVisible(!empty && !single);
}
