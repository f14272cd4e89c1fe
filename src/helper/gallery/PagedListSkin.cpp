/*
 * Draws the page dots on a layer that is a child of the list. Scrolling, release, resize, show and
 * layout events lead to updateIndicator(), which places the layer anew and schedules a repaint.
 * Row count and page are read from the list each time and not stored, so there is no copy to keep
 * in step.
 */
#include "helper/gallery/PagedListSkin.h"

#include "toolkit/Density.h"
#include "toolkit/ListView.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

PagedListSkin::PagedListSkin(toolkit::ListView* list)
    : QWidget(list)
    , m_list(list) {
    setObjectName(QStringLiteral("pageIndicator"));
    // The layer lies over the list, so presses and swipes have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->installEventFilter(this);
    connect(list, &toolkit::ListView::horizontalScrollPositionChanged, this,
            &PagedListSkin::updateIndicator);
    connect(list, &toolkit::ListView::verticalScrollPositionChanged, this,
            &PagedListSkin::updateIndicator);
    connect(list, &toolkit::ListView::released, this, &PagedListSkin::updateIndicator);
    updateIndicator();
}

int PagedListSkin::indicatorSize() {
    const int d = toolkit::Density::densityClass();
    // A density class other than 320 or 240 gets the 16 pixel cell.
    return d == 320 ? 32 : d == 240 ? 24 : 16;
}

void PagedListSkin::setHorizontal(bool horizontal) {
    m_horizontal = horizontal;
    updateIndicator();
}

int PagedListSkin::dotCount() const {
    // Without a list or a data provider the count is 0, which gives the layer no extent and draws
    // nothing.
    return m_list && m_list->dataProvider() ? m_list->dataProvider()->length() : 0;
}

int PagedListSkin::currentDot() const {
    if (!m_list)
        return 0;
    const double page = m_horizontal ? m_list->viewport()->width() : m_list->viewport()->height();
    // A viewport not laid out yet may have no extent; this keeps the division below from dividing
    // by zero.
    if (page <= 0)
        return 0;
    const double pos =
        m_horizontal ? m_list->horizontalScrollPosition() : m_list->verticalScrollPosition();
    // With a 400 pixel page, position 190 gives floor(0.975) = 0 and position 200 gives floor(1.0)
    // = 1, so the dot changes halfway between two pages.
    return int(qFloor(pos / page + 0.5));
}

void PagedListSkin::updateIndicator() {
    if (!m_list)
        return;
    const int size = indicatorSize();
    const int n = dotCount();
    const int w = m_list->width(), h = m_list->height();
    // Centred along the paging direction and half a cell from the edge: a 400 by 600 list with 5
    // rows and 16 pixel cells puts the layer at (160, 576), 80 wide and 16 high.
    if (m_horizontal)
        setGeometry(int(qFloor((w - n * size) / 2.0)), int(qFloor(h - 1.5 * size)), n * size, size);
    else
        setGeometry(int(qFloor(w - 1.5 * size)), int(qFloor((h - n * size) / 2.0)), size, n * size);
    // Raised on each update so that the list's viewport does not cover the dots.
    raise();
    update();
}

void PagedListSkin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int size = indicatorSize();
    const int current = currentDot();
    const QColor selection = palette().color(QPalette::Highlight);
    for (int i = 0; i < dotCount(); ++i) {
        const QPointF centre = m_horizontal ? QPointF(i * size + size / 2.0, size / 2.0)
                                            : QPointF(size / 2.0, i * size + size / 2.0);
        if (i == current) {
            painter.setOpacity(1.0);
            painter.setBrush(selection);
        } else {
            painter.setOpacity(0.25);
            painter.setBrush(Qt::black);
        }
        // The radius is a quarter of the cell: a 16 pixel cell holds a dot 8 pixels across with 4
        // pixels free on each side.
        painter.drawEllipse(centre, size / 4.0, size / 4.0);
    }
}

bool PagedListSkin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                              event->type() == QEvent::LayoutRequest))
        updateIndicator();
    // The events are only observed; the list still gets them.
    return QWidget::eventFilter(watched, event);
}
