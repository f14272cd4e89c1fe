/*
 * Pairs a busy indicator with a line of text and, in place(), lays the strip just under the owner,
 * or under the parent widget while no owner is set or the owner has been deleted.
 */
#include "helper/alert/LoaderStrip.h"

#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"

#include <QHBoxLayout>
#include <QLabel>

LoaderStrip::LoaderStrip()
    : m_loaderText(new QLabel(this)) {
    setObjectName(QStringLiteral("loaderMessage"));
    setDimColor(Qt::transparent);
    m_loaderText->setObjectName(QStringLiteral("loaderText"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(new toolkit::BusyIndicator(this));
    row->addWidget(m_loaderText, 1);
}

QString LoaderStrip::loadingText() const {
    return m_loaderText->text();
}

void LoaderStrip::setLoadingText(const QString& text) {
    m_loaderText->setText(text);
}

void LoaderStrip::setOwner(QWidget* owner) {
    m_owner = owner;
}

void LoaderStrip::place(const QRect& area) {
    const QWidget* owner = m_owner ? m_owner.data() : parentWidget();
    const int ownerHeight = owner ? owner->height() : area.height();
    const int ownerWidth = owner ? owner->width() : area.width();
    const double y = ownerHeight + 10.0 * (toolkit::Density::dpi() / 160.0);
    // Below an owner that fills the window the strip would be out of sight: keep it inside.
    const int height = sizeHint().height();
    // QRect's bottom() is its last row, hence the + 1: in an area 600 high from 0, a strip of 40
    // starts at 560 at most. In an area lower than the strip, the top edge wins.
    const int top = qMin(int(y), area.bottom() + 1 - height);
    setGeometry(0, qMax(area.top(), top), ownerWidth, height);
}
