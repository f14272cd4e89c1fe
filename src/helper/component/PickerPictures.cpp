/*
 * Supplies the pictures at sizes that follow the screen density. The arrow is loaded from the
 * skin, while the check pictures are painted in code by one routine and kept in a hash for the
 * life of the program. Box and tick are separate steps, so the marked box is simply both of them.
 */
#include "helper/component/PickerPictures.h"

#include "helper/SkinPictures.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {

enum class Kind { Checkmark, Checked, Unchecked };

QPixmap draw(Kind kind, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined content, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    switch (kind) {
    case Kind::Checkmark:
    case Kind::Checked:
    case Kind::Unchecked: {
        if (kind != Kind::Checkmark) {
            // Measures scale with the size: at 48 pixels the outline is 3 wide and the box runs
            // from 5.76 to 42.24. The floor of 1 keeps the outline visible at small sizes.
            p.setPen(QPen(QColor(0x70, 0x70, 0x70), qMax(1.0, s / 16)));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s / 10, s / 10);
        }
        if (kind != Kind::Unchecked) {
            QPainterPath tick;
            tick.moveTo(s * 0.25, s * 0.52);
            tick.lineTo(s * 0.43, s * 0.7);
            tick.lineTo(s * 0.77, s * 0.3);
            p.setPen(QPen(QColor(0x2a, 0x8a, 0x2a), qMax(2.0, s / 9), Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        break;
    }
    }
    return pixmap;
}

QPixmap cached(Kind kind, int size) {
    // The hash has no lock; like pixmaps themselves, it belongs to the GUI thread.
    static QHash<quint64, QPixmap> pictures;
    // The kind fills the upper 32 bits and the size the lower: Checked at 48 gives 4294967296 +
    // 48, so two kinds of the same size never share an entry.
    const quint64 key = (quint64(kind) << 32) | quint32(size);
    auto it = pictures.find(key);
    if (it == pictures.end())
        it = pictures.insert(key, draw(kind, size));
    return *it;
}

} // namespace

int PickerPictures::dropArrowSize() {
    return toolkit::Density::pick(16, 24, 32);
}

QPixmap PickerPictures::dropArrowIcon() {
    // The skin's arrow, the one a drop-down list shows too.
    return toolkit::Picture::load(SkinPictures::path("drop_arrow"), dropArrowSize());
}

int PickerPictures::checkmarkSize() {
    return toolkit::Density::pick(32, 48, 64);
}

QPixmap PickerPictures::checkmark() {
    return cached(Kind::Checkmark, checkmarkSize());
}

QPixmap PickerPictures::checkChecked() {
    return cached(Kind::Checked, checkmarkSize());
}

QPixmap PickerPictures::checkUnchecked() {
    return cached(Kind::Unchecked, checkmarkSize());
}
