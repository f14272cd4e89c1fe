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
constexpr int GiveUpMs = 5000;
constexpr int RetryMs = 50;

double positionOf(QAbstractScrollArea* area) {
    if (auto* list = qobject_cast<ListView*>(area))
        return list->layoutMode() == ListView::Layout::HorizontalPaged
                   ? 0.0
                   : list->verticalScrollPosition();
    return area->verticalScrollBar()->value();
}

double reachOf(QAbstractScrollArea* area) {
    if (auto* list = qobject_cast<ListView*>(area))
        return list->maxScrollPosition();
    return area->verticalScrollBar()->maximum();
}

void scrollTo(QAbstractScrollArea* area, double position) {
    if (auto* list = qobject_cast<ListView*>(area))
        list->setVerticalScrollPosition(position);
    else
        area->verticalScrollBar()->setValue(int(position));
}

} // namespace

QList<QAbstractScrollArea*> ScrollMemory::areasOf(QWidget* screen) {
    QList<QAbstractScrollArea*> areas;
    for (auto* area : screen->findChildren<QAbstractScrollArea*>()) {
        bool nested = false;
        for (QWidget* up = area->parentWidget(); up && up != screen && !nested;
             up = up->parentWidget())
            nested =
                qobject_cast<ItemRenderer*>(up) || qobject_cast<QComboBox*>(up) || up->isWindow();
        if (!nested)
            areas << area;
    }
    return areas;
}

QList<double> ScrollMemory::read(QWidget* screen) {
    QList<double> positions;
    if (!screen)
        return positions;
    for (QAbstractScrollArea* area : areasOf(screen))
        positions << qMax(0.0, positionOf(area));
    return positions;
}

void ScrollMemory::restore(QWidget* screen, const QList<double>& positions) {
    if (!screen || std::none_of(positions.cbegin(), positions.cend(),
                                [](double position) { return position > 0; }))
        return;
    auto* memory = new ScrollMemory(screen, positions);
    if (memory->apply())
        memory->deleteLater();
}

ScrollMemory::ScrollMemory(QWidget* screen, const QList<double>& positions)
    : QObject(screen)
    , m_screen(screen)
    , m_positions(positions) {
    for (double position : positions)
        m_done << !(position > 0);
    m_age.start();
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (apply() || m_age.elapsed() > GiveUpMs) {
            m_retry.stop();
            qApp->removeEventFilter(this);
            deleteLater();
        }
    });
    m_retry.start();
    // What the user does first wins over what is put back.
    qApp->installEventFilter(this);
}

bool ScrollMemory::apply() {
    if (!m_screen)
        return true;
    const QList<QAbstractScrollArea*> areas = areasOf(m_screen);
    bool left = false;
    for (int i = 0; i < m_positions.size(); ++i) {
        if (m_done[i])
            continue;
        if (i < areas.size() && reachOf(areas[i]) >= m_positions[i]) {
            scrollTo(areas[i], m_positions[i]);
            m_done[i] = true;
            continue;
        }
        left = true;
    }
    return !left;
}

bool ScrollMemory::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::KeyPress:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && m_screen && (widget == m_screen || m_screen->isAncestorOf(widget))) {
            m_done.fill(true);
            m_retry.stop();
            qApp->removeEventFilter(this);
            deleteLater();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace toolkit
