/*
 * Wraps parts into lines and answers both of Qt's layout questions with one routine. arrange()
 * breaks the parts into lines, widens the stretching part, works out line heights and, when asked,
 * sets the geometries. heightForWidth() runs it dry and setGeometry() runs it for real, so the
 * measured height and the placing follow the same line breaks. Empty items, such as hidden
 * widgets, take neither room nor gap.
 */
#include "toolkit/FlowLine.h"

#include "toolkit/Density.h"

#include <QStyle>
#include <QWidget>

namespace toolkit {

FlowLine::FlowLine(QWidget* parent)
    : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    // Its own gap: one inherited from a tight column would glue the parts together.
    setSpacing(Density::scaled(8));
}

FlowLine::~FlowLine() {
    // The layout owns its items, while the widgets in them belong to their parent widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLine::addPart(QWidget* widget, bool stretches) {
    // addWidget() ends in addItem(), so the new item is the last one. A later stretching part
    // takes over from an earlier one.
    addWidget(widget);
    if (stretches)
        m_stretching = m_items.last();
}

void FlowLine::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int FlowLine::count() const {
    return int(m_items.size());
}

QLayoutItem* FlowLine::itemAt(int index) const {
    return m_items.value(index);
}

QLayoutItem* FlowLine::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    // The caller owns the item from here on, so the pointer must not outlive it.
    if (item == m_stretching)
        m_stretching = nullptr;
    return item;
}

Qt::Orientations FlowLine::expandingDirections() const {
    return Qt::Horizontal;
}

bool FlowLine::hasHeightForWidth() const {
    return true;
}

int FlowLine::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // arrange() takes the margins off itself in a dry run, and its result leaves them out.
    return arrange(QRect(0, 0, width, 0), false) + margins.top() + margins.bottom();
}

int FlowLine::gap() const {
    return qMax(0, spacing());
}

QSize FlowLine::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++shown;
    }
    const QMargins margins = contentsMargins();
    return QSize(width + qMax(0, shown - 1) * gap(), height) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLine::minimumSize() const {
    // As narrow as its widest part: everything else goes to the lines below.
    int width = 0;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            width = qMax(width, item->minimumSize().width());
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 heightForWidth(width + margins.left() + margins.right()));
}

void FlowLine::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(contentsRect(), true);
}

int FlowLine::arrange(const QRect& rect, bool place) const {
    // setGeometry() passes contentsRect(), which has the margins off already.
    const QMargins margins = place ? QMargins() : contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int width = qMax(1, area.width());
    const int space = gap();

    // Lines of parts at their natural widths; a part too wide for any line gets a line of its
    // own at the full width.
    QList<QList<QLayoutItem*>> lines(1);
    int used = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const int hint = qMin(width, item->sizeHint().width());
        // In a width of 100 with a gap of 8, parts of 40, 30 and 30 reach 40, then 78; the third
        // would reach 116 and starts a new line.
        if (!lines.last().isEmpty() && used + space + hint > width) {
            lines.append(QList<QLayoutItem*>());
            used = 0;
        }
        used += (lines.last().isEmpty() ? 0 : space) + hint;
        lines.last().append(item);
    }

    int y = area.top();
    for (const QList<QLayoutItem*>& line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        QList<int> widths;
        int total = 0;
        for (QLayoutItem* item : line) {
            widths.append(qMin(width, item->sizeHint().width()));
            total += widths.last();
        }
        total += space * int(line.size() - 1);
        // The room left goes to the stretching part, or stays after the line's parts.
        const qsizetype stretching = line.indexOf(m_stretching);
        // Never negative, as the line was built to fit: 40 + 8 + 30 leaves 22 of 100, and a
        // stretching 30 becomes 52.
        if (stretching >= 0)
            widths[stretching] += width - total;
        // Heights come after the stretching, because a wrapping part's height depends on its final
        // width.
        int height = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            QLayoutItem* item = line.at(i);
            const int itemHeight = item->hasHeightForWidth() ? item->heightForWidth(widths.at(i))
                                                             : item->sizeHint().height();
            height = qMax(height, itemHeight);
        }
        if (place) {
            int x = area.left();
            for (qsizetype i = 0; i < line.size(); ++i) {
                QLayoutItem* item = line.at(i);
                const int itemHeight = item->hasHeightForWidth()
                                           ? item->heightForWidth(widths.at(i))
                                           : qMin(height, item->sizeHint().height());
                const QRect cell(x, y + (height - itemHeight) / 2, widths.at(i), itemHeight);
                // Cells are reckoned from the left and mirrored for right-to-left layouts.
                item->setGeometry(QStyle::visualRect(
                    parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight, area,
                    cell));
                x += widths.at(i) + space;
            }
        }
        y += height + space;
    }
    // The last line added a gap too many; with no parts the result would be minus one gap.
    return qMax(0, y - space - area.top());
}

} // namespace toolkit
