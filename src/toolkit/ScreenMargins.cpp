/*
 * Applies density-scaled margins to rows of controls; controlRow() and around() both get theirs
 * through keep().
 */
#include "toolkit/ScreenMargins.h"

#include "toolkit/Density.h"

#include <QHBoxLayout>

namespace toolkit {

int ScreenMargins::side() {
    return Density::scaled(8);
}

int ScreenMargins::between() {
    return Density::scaled(6);
}

QHBoxLayout* ScreenMargins::controlRow() {
    // Has no parent yet: the caller must add it to a layout or widget, which then owns it.
    auto* row = new QHBoxLayout;
    keep(row);
    return row;
}

QHBoxLayout* ScreenMargins::around(QWidget* control) {
    QHBoxLayout* row = controlRow();
    row->addWidget(control);
    return row;
}

void ScreenMargins::keep(QLayout* layout) {
    // Only left and right are replaced; top and bottom stay as they were.
    const QMargins kept = layout->contentsMargins();
    layout->setContentsMargins(side(), kept.top(), side(), kept.bottom());
    layout->setSpacing(between());
}

} // namespace toolkit
