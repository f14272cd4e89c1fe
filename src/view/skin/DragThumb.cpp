/*
 * Paints the handle and turns a press on it into a reorder of the list row that contains it, found
 * by walking up the parents.
 */
#include "view/skin/DragThumb.h"

#include "helper/SkinPictures.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/Picture.h"

#include <QMouseEvent>
#include <QPainter>

DragThumb::DragThumb(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("dragThumb"));
    setFixedSize(30, 30);
}

void DragThumb::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, toolkit::Picture::load(SkinPictures::path("drag_thumb"), 30));
}

void DragThumb::mousePressEvent(QMouseEvent* event) {
    // Accepting keeps the press from passing on to the row beneath.
    event->accept();
    emit pressed();
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* row = qobject_cast<toolkit::ItemRenderer*>(up)) {
            if (toolkit::ListView* list = row->owner())
                list->beginReorder(row);
            // Stops at the nearest row, even one without a list.
            return;
        }
    }
}
