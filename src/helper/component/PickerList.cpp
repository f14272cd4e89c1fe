/*
 * Fills a scroll area with one factory-made widget per item and turns mouse releases on them into
 * taps and selection. Rows exist only when both a factory and a collection are set, so the two
 * setters can be called in either order. The selected index is just a stored number: a rebuild
 * keeps it and no row is redrawn for it here.
 */
#include "helper/component/PickerList.h"

#include "toolkit/ArrayCollection.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScroller>
#include <QVBoxLayout>

PickerList::PickerList(QWidget* parent)
    : QScrollArea(parent)
    , m_column(new QWidget)
    , m_layout(new QVBoxLayout(m_column)) {
    setObjectName(QStringLiteral("list"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    // This stretch stays last because rows are inserted by index in front of it; it keeps a short
    // list at the top.
    m_layout->addStretch(1);
    setWidget(m_column);
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

void PickerList::setRowFactory(RowFactory factory) {
    m_factory = std::move(factory);
    rebuild();
}

void PickerList::setDataProvider(toolkit::ArrayCollection* provider) {
    // Otherwise the former collection would still trigger rebuilds of this list.
    if (m_connection)
        disconnect(m_connection);
    m_provider = provider;
    if (provider)
        m_connection = connect(provider, &toolkit::ArrayCollection::collectionChanged, this,
                               [this] { rebuild(); });
    rebuild();
}

QWidget* PickerList::rowAt(int index) const {
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr;
}

void PickerList::setSelectedIndex(int index) {
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectionChanged(index);
}

void PickerList::rebuild() {
    // The rows are deleted at once, so a pointer obtained from rowAt() must not be kept across a
    // rebuild.
    qDeleteAll(m_rows);
    m_rows.clear();
    if (!m_provider || !m_factory)
        return;
    for (int i = 0; i < m_provider->length(); ++i) {
        QWidget* row = m_factory(m_provider->getItemAt(i), i, m_column);
        // The factory must return a widget, as the result is used unchecked. A tap reads its index
        // back from this property.
        row->setProperty("rowIndex", i);
        row->installEventFilter(this);
        m_layout->insertWidget(i, row);
        m_rows.append(row);
    }
}

bool PickerList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* row = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press that is dragged off the row and released outside it does not count as a tap.
        if (row && m_rows.contains(row) && mouse->button() == Qt::LeftButton &&
            row->rect().contains(mouse->position().toPoint())) {
            const int index = row->property("rowIndex").toInt();
            // Sent on each tap, even on the selected row, and while selectedIndex() still holds
            // the former value.
            emit rowTapped(index);
            setSelectedIndex(index);
            return true;
        }
    }
    return QScrollArea::eventFilter(watched, event);
}
