/*
 * Keeps two list views over one collection, shows one at a time and carries the chosen position
 * between them in m_index. A switch records the index, flips the visibility, and sets the
 * selection in a later call. A double click, caught on the grid's viewport, takes the same route
 * through openPage().
 */
#include "helper/gallery/GalleryViews.h"

#include "toolkit/ArrayCollection.h"
#include "toolkit/CallLater.h"
#include "toolkit/ListView.h"

#include <QEvent>

GalleryViews::GalleryViews(QWidget* owner, toolkit::ArrayCollection* rows, int tileSide)
    : QObject(owner)
    , m_pager(new toolkit::ListView(owner))
    , m_grid(new toolkit::ListView(owner)) {
    m_pager->setObjectName(QStringLiteral("pagedList"));
    m_pager->setLayoutMode(toolkit::ListView::Layout::HorizontalPaged);
    m_pager->setDataProvider(rows);
    m_grid->setObjectName(QStringLiteral("listThumbnail"));
    m_grid->setLayoutMode(toolkit::ListView::Layout::Tile);
    m_grid->setShowsChoice(true); // the chosen photo is the one a tool acts on
    m_grid->setTileSize(QSize(tileSide, tileSide));
    m_grid->setDataProvider(rows);
    m_grid->viewport()->installEventFilter(this);
    // This first viewChanged is emitted before an owner can connect, so the starting state has to
    // be read from isSingle().
    show(true);
}

void GalleryViews::toggle() {
    // Read before show() flips m_single, or the index would come from the view about to open.
    m_index = m_single ? m_pager->selectedIndex() : m_grid->selectedIndex();
    show(!m_single);
    toolkit::CallLater::call(this, [this] { applySelection(); });
}

void GalleryViews::openPage(int index) {
    m_index = index;
    show(true);
    toolkit::CallLater::call(this, [this] { applySelection(); });
}

void GalleryViews::clearSelection() {
    // The view is looked up when the call runs, so a switch made meanwhile clears the view then
    // shown; until then currentIndex() keeps the old position.
    toolkit::CallLater::call(this, [this] {
        m_index = -1;
        (m_single ? m_pager : m_grid)->setSelectedIndex(-1);
    });
}

void GalleryViews::show(bool single) {
    m_single = single;
    m_pager->setVisible(single);
    m_grid->setVisible(!single);
    emit viewChanged(single);
}

void GalleryViews::applySelection() {
    if (m_single) {
        m_pager->setSelectedIndex(m_index);
        // With -1, nothing chosen, the pager stays on its present page.
        if (m_index >= 0)
            m_pager->setCurrentPage(m_index);
    } else {
        m_grid->setSelectedIndex(m_index);
    }
}

bool GalleryViews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // Taken from the grid's selection, not from the event's position; with nothing selected no
        // page opens.
        const int index = m_grid->selectedIndex();
        if (index >= 0)
            openPage(index);
    }
    return QObject::eventFilter(watched, event);
}
