/*
 * Builds a popup of three buttons, opens it and places it against an anchor widget. show creates
 * it, gives it the close handler and opens it, in that order; each button closes it with its own
 * index.
 */
#include "view/schedule/MenuCallout.h"

#include <QPushButton>
#include <QVBoxLayout>

// A QPointer turns null by itself once the call-out is deleted.
QPointer<MenuCallout> MenuCallout::callout;

MenuCallout* MenuCallout::show(QWidget* anchor, CloseHandler handler) {
    auto* popUp = new MenuCallout(anchor);
    popUp->setCloseHandler(std::move(handler));
    callout = popUp;
    popUp->open(true);
    return popUp;
}

MenuCallout::MenuCallout(QWidget* anchor, QWidget* parent)
    : toolkit::PopUp(parent)
    , m_anchor(anchor) {
    setObjectName(QStringLiteral("menuCallout"));
    setClosesOnOutsideTap(true);
    auto* column = new QVBoxLayout(this);
    const QList<QPair<const char*, QString>> entries{{"btnGoToDate", tr("Go to Date")},
                                                     {"btnFilter", tr("Filter")},
                                                     {"btnViewMenu", tr("Menu")}};
    for (int value = 0; value < entries.size(); ++value) {
        auto* button = new QPushButton(entries[value].second, this);
        button->setObjectName(QString::fromLatin1(entries[value].first));
        // The index is captured by copy, so the order of entries fixes the numbers handed to
        // close.
        connect(button, &QPushButton::clicked, this, [this, value] { close(value, true); });
        column->addWidget(button);
    }
}

void MenuCallout::place(const QRect& area) {
    // At least 200 wide but no larger than the area: a hint of 150 becomes 200, and an area 180
    // wide cuts that to 180.
    const QSize size = sizeHint().expandedTo(QSize(200, 0)).boundedTo(area.size());
    // Centred when there is no anchor, or when it has been deleted since.
    QPoint corner = area.center() - QPoint(size.width() / 2, size.height() / 2);
    if (m_anchor) {
        // Under the button, its right edges lined up, kept inside the window.
        const QPoint below =
            m_anchor->mapTo(m_anchor->window(), QPoint(m_anchor->width(), m_anchor->height()));
        corner = QPoint(below.x() - size.width(), below.y());
        corner.setX(qBound(area.left(), corner.x(), area.right() - size.width()));
        corner.setY(qBound(area.top(), corner.y(), area.bottom() - size.height()));
    }
    setGeometry(QRect(corner, size));
}
