/*
 * Builds the photo gallery's tile, an inset picture with a delete button over its corner, and the
 * list that shows such tiles. The static size methods supply the measures for both, so the list's
 * cells and the tiles' own sizes agree. The button only asks: after a confirmed answer the tile
 * bubbles "deleteImage" with its row, and whoever handles that does the deleting.
 */
#include "helper/gallery/PhotoRenderer.h"

#include "helper/SkinPictures.h"
#include "helper/alert/Alert.h"
#include "helper/gallery/PhotoItemRenderer.h"
#include "toolkit/Density.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"
#include "toolkit/PopUpCloseEvent.h"

#include <QIcon>
#include <QPointer>
#include <QToolButton>

PhotoRenderer::PhotoRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_content(new PhotoItemRenderer(this))
    , m_remove(new QToolButton(this)) {
    setMinimumHeight(40);
    QToolButton* remove = m_remove;
    remove->setObjectName(QStringLiteral("btnDeleteTile"));
    const int side = toolkit::Density::scaled(24);
    remove->setIcon(QIcon(toolkit::Picture::load(SkinPictures::path("deleted"), side)));
    remove->setIconSize(QSize(side, side));
    remove->setToolTip(tr("Delete photo"));
    remove->setAccessibleName(tr("Delete photo"));
    // The button is twice the icon's side, which gives a finger more room than the picture alone.
    remove->setFixedSize(toolkit::Density::scaled(48), toolkit::Density::scaled(48));
    remove->move(0, 0);
    connect(remove, &QToolButton::clicked, this, &PhotoRenderer::askDelete);
}

void PhotoRenderer::setDeletable(bool deletable) {
    m_remove->setVisible(deletable);
}

double PhotoRenderer::baseSize() {
    return toolkit::Density::pick(90.0, 135.0, 180.0);
}

double PhotoRenderer::inset() {
    // Five pixels at 160 dpi, 7.5 at 240 and 10 at 320.
    return toolkit::Density::dpi() / 160.0 * 5;
}

int PhotoRenderer::tileSide() {
    // With base size 135 and inset 7.5 the side is 150.
    return int(baseSize() + 2 * inset());
}

int PhotoRenderer::placedInset() {
    // Cut to whole pixels for the geometry: 7.5 becomes 7, so a 150 pixel tile leaves 136 for the
    // picture.
    return int(inset());
}

toolkit::ListView* PhotoRenderer::tileList(toolkit::ArrayCollection* photos, bool deletable,
                                           QWidget* parent) {
    auto* list = new toolkit::ListView(parent);
    list->setObjectName(QStringLiteral("listThumbnail"));
    list->setLayoutMode(toolkit::ListView::Layout::Tile);
    list->setTileSize(QSize(tileSide(), tileSide()));
    list->setShowsChoice(true); // the chosen photo is the one a tool acts on
    // The flag is copied into the factory, so tiles made after this method returns follow it too.
    // A new tile has its button on, so only the other case needs a call.
    list->setItemRendererFactory([deletable] {
        auto* tile = new PhotoRenderer;
        if (!deletable)
            tile->setDeletable(false);
        return static_cast<toolkit::ItemRenderer*>(tile);
    });
    list->setDataProvider(photos);
    return list;
}

void PhotoRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    m_content->setData(data);
}

int PhotoRenderer::measuredHeight(int) const {
    return tileSide();
}

int PhotoRenderer::measuredWidth() const {
    return tileSide();
}

void PhotoRenderer::resizeEvent(QResizeEvent* event) {
    toolkit::ItemRenderer::resizeEvent(event);
    const int in = placedInset();
    m_content->setGeometry(in, in, width() - 2 * in, height() - 2 * in);
    // Keeps the picture beneath the delete button, which overlaps its top left corner.
    m_content->lower();
}

void PhotoRenderer::askDelete() {
    QPointer<PhotoRenderer> self(this);
    // Copied before the question opens: the tile may be given another row meanwhile, and the
    // answer has to concern the row that was asked about.
    const QVariant row = data();
    Alert::show(tr("Are you sure you want to delete the selected image?"),
                QStringLiteral("Confirmation"), Alert::OK | Alert::CANCEL,
                [self, row](toolkit::PopUpCloseEvent& event) {
                    // Nothing is sent on Cancel, or when the tile was destroyed while the question
                    // was open.
                    if (self && event.data.toUInt() == Alert::OK)
                        self->bubble(QStringLiteral("deleteImage"), row);
                });
}
