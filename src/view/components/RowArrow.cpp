/*
 * Wraps a row's content and an arrow label in one horizontal layout installed on the row, so that
 * the row owns them all.
 */
#include "view/components/RowArrow.h"

#include "model/ImageProxy.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHBoxLayout>
#include <QLabel>

QLabel* RowArrow::lay(QWidget* row, QLayout* content) {
    auto* arrow = new QLabel(row);
    arrow->setObjectName(QStringLiteral("imgArrow"));
    arrow->setPixmap(ImageProxy::arrowBlue());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addLayout(content, 1);
    line->addWidget(arrow);
    return arrow;
}
