/*
 * Lays out and paints tabs with an icon above a wrapped label. The width of a tab decides how many
 * lines the labels need, the line count decides the tab height, and a changed count asks the
 * surrounding layout for new geometry. In painting, the style draws only the shape of a tab, while
 * icon and label are drawn here in the places the size hint reserved for them.
 */
#include "toolkit/TabBar.h"

#include "toolkit/Density.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace toolkit {

TabBar::TabBar(QWidget* parent)
    : QTabBar(parent) {
    setExpanding(true);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setIconSize(QSize(Density::scaled(22), Density::scaled(22)));
    // tabBarClicked also comes for the tab that is already current, where currentChanged stays
    // silent.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == currentIndex() && !m_currentLit)
            emit tabChosenAgain(index);
    });
}

void TabBar::setCurrentLit(bool lit) {
    if (lit == m_currentLit)
        return;
    m_currentLit = lit;
    update();
}

void TabBar::setLabelColor(const QColor& color) {
    m_labelColor = color;
    update();
}

void TabBar::setSelectedLabelColor(const QColor& color) {
    m_selectedLabelColor = color;
    update();
}

int TabBar::padding() const {
    return Density::scaled(4);
}

int TabBar::tabWidth() const {
    // An empty bar has no tabs to divide by and counts as one wide tab.
    return count() > 0 ? width() / count() : width();
}

int TabBar::labelLines() const {
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = qMax(1, tabWidth() - 2 * padding());
    int lines = 1;
    for (int i = 0; i < count(); ++i) {
        // The height of 10000 leaves the text free to wrap; only the width limits it.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, textWidth, 10000), LabelFlags, tabText(i));
        // Rounds up to whole lines: with a line spacing of 16, a text 30 high gives (30 + 15) / 16
        // = 2.
        lines = qMax(lines, (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing());
    }
    return qMin(lines, MaximumLabelLines);
}

// With a padding of 4, icons of 22 and a line spacing of 15, two lines give 4 + 22 + 2 + 30 + 4 =
// 62. One line gives 47, which is raised to the least height, 48 at 160 dpi.
QSize TabBar::tabSizeHint(int) const {
    // Expanding tabs share the bar's width equally when each asks for the same small width.
    const int height = padding() + iconSize().height() + padding() / 2 +
                       m_lines * fontMetrics().lineSpacing() + padding();
    return {iconSize().width() + 2 * padding(), qMax(height, Density::scaled(48))};
}

QSize TabBar::minimumTabSizeHint(int index) const {
    return tabSizeHint(index);
}

QRect TabBar::labelRect(int index) const {
    const QRect tab = tabRect(index);
    const int top = tab.top() + padding() + iconSize().height() + padding() / 2;
    // QRect::bottom() is one less than top plus height, so 1 is added back. In a tab 62 high
    // starting at 0, that leaves 61 - 28 - 4 + 1 = 30, just two lines of 15.
    return QRect(tab.left() + padding(), top, tab.width() - 2 * padding(),
                 tab.bottom() - top - padding() + 1);
}

void TabBar::resizeEvent(QResizeEvent* event) {
    QTabBar::resizeEvent(event);
    tabLayoutChange();
}

void TabBar::tabLayoutChange() {
    const int lines = labelLines();
    // Asking for new geometry only on a changed count keeps a layout pass from setting off the
    // next one without end.
    if (lines != m_lines) {
        m_lines = lines;
        updateGeometry();
    }
}

void TabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const bool lit = i == currentIndex() && m_currentLit;
        // Without this flag the style draws the current tab like the others.
        if (!lit)
            option.state &= ~QStyle::State_Selected;
        // Emptied so that the style cannot draw them a second time beside the ones painted below.
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect tab = tabRect(i);
        const QRect iconArea(tab.left() + (tab.width() - iconSize().width()) / 2,
                             tab.top() + padding(), iconSize().width(), iconSize().height());
        tabIcon(i).paint(&painter, iconArea, Qt::AlignCenter,
                         isTabEnabled(i) ? QIcon::Normal : QIcon::Disabled);
        painter.setPen(lit ? m_selectedLabelColor : m_labelColor);
        painter.drawText(labelRect(i), LabelFlags, tabText(i));
    }
}

} // namespace toolkit
