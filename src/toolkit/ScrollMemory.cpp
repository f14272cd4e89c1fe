/*
 * Records where a screen's scroll areas stand and puts them back later, matching areas to spots by
 * their order in the widget tree. restore() makes a helper owned by the screen, which applies the
 * spots at once and then again on a timer, because content may still be loading. The helper ends
 * itself when the watch time is over or at the first user input inside the screen, whichever comes
 * first.
 */
#include "toolkit/ScrollMemory.h"

#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>

namespace toolkit {

namespace {

// Content arrives with the screen's first answers; a slow server is given this long.
constexpr int WatchMs = 5000;
// Every 50 ms over 5000 ms makes about 100 tries at most.
constexpr int RetryMs = 50;

// Row -1 marks a plain scroll area, whose offset is its scroll bar value. A vertical list gives
// its top row and the distance into it; a list in another layout gives row 0, offset 0.
ScrollMemory::Spot spotOf(QAbstractScrollArea* area) {
    if (auto* list = qobject_cast<ListView*>(area))
        return list->layoutMode() == ListView::Layout::Vertical
                   ? ScrollMemory::Spot{qMax(0, list->topRow()), list->intoTopRow()}
                   : ScrollMemory::Spot{0, 0};
    return {-1, double(area->verticalScrollBar()->value())};
}

// Puts the area at the spot when its content reaches it; a list shown elsewhere moves.
void putBack(QAbstractScrollArea* area, const ScrollMemory::Spot& spot) {
    if (!area->isVisible())
        return;
    if (auto* list = qobject_cast<ListView*>(area)) {
        // Row 10 needs at least 11 items; until they arrive the try does nothing and a later one
        // checks again.
        if (spot.row < 0 || !list->dataProvider() || list->dataProvider()->length() <= spot.row)
            return;
        // A difference below 1 counts as being there, so repeated tries do not keep scrolling the
        // list.
        const bool there = list->topRow() == spot.row && qAbs(list->intoTopRow() - spot.offset) < 1;
        if (!there && list->maxScrollPosition() > 0)
            list->scrollToRow(spot.row, spot.offset);
        return;
    }
    QScrollBar* bar = area->verticalScrollBar();
    // With an offset of 800 and a maximum of 500, nothing moves until the content has grown
    // enough.
    if (spot.row < 0 && bar->maximum() >= spot.offset && bar->value() != int(spot.offset))
        bar->setValue(int(spot.offset));
}

} // namespace

QList<QAbstractScrollArea*> ScrollMemory::areasOf(QWidget* screen) {
    QList<QAbstractScrollArea*> areas;
    for (auto* area : screen->findChildren<QAbstractScrollArea*>()) {
        bool nested = false;
        // Areas inside an item renderer, a combo box or a separate window are left out, so they do
        // not shift the positions that pair areas with spots.
        for (QWidget* up = area->parentWidget(); up && up != screen && !nested;
             up = up->parentWidget())
            nested =
                qobject_cast<ItemRenderer*>(up) || qobject_cast<QComboBox*>(up) || up->isWindow();
        if (!nested)
            areas << area;
    }
    return areas;
}

QList<ScrollMemory::Spot> ScrollMemory::read(QWidget* screen) {
    QList<Spot> spots;
    if (!screen)
        return spots;
    for (QAbstractScrollArea* area : areasOf(screen))
        spots << spotOf(area);
    return spots;
}

void ScrollMemory::restore(QWidget* screen, const QList<Spot>& spots) {
    // The test is also true for an empty list, so no helper starts when nothing was recorded.
    if (!screen ||
        std::all_of(spots.cbegin(), spots.cend(), [](const Spot& spot) { return spot.isTop(); }))
        return;
    (new ScrollMemory(screen, spots))->apply();
}

ScrollMemory::ScrollMemory(QWidget* screen, const QList<Spot>& spots)
    : QObject(screen)
    , m_screen(screen)
    , m_spots(spots) {
    m_age.start();
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_age.elapsed() > WatchMs)
            end();
        else
            apply();
    });
    m_retry.start();
    // What the user does first wins over what is put back.
    qApp->installEventFilter(this);
}

void ScrollMemory::apply() {
    if (!m_screen)
        return;
    const QList<QAbstractScrollArea*> areas = areasOf(m_screen);
    // Stops at the shorter list, since the screen may now hold more or fewer areas than spots were
    // read.
    for (int i = 0; i < m_spots.size() && i < areas.size(); ++i)
        if (!m_spots[i].isTop())
            putBack(areas[i], m_spots[i]);
}

// Deletion waits for the event loop, which lets this run from the helper's own timer or event
// filter; stopping both first keeps them from acting in the meantime.
void ScrollMemory::end() {
    m_retry.stop();
    qApp->removeEventFilter(this);
    deleteLater();
}

bool ScrollMemory::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
        // The filter sees events of the whole application, so input outside this screen must not
        // end the watch.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && m_screen && (widget == m_screen || m_screen->isAncestorOf(widget)))
            end();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
