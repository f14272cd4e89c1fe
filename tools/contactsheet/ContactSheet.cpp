/*
 * Scales pictures to one width and paints them in a grid with title and captions. All pictures are
 * loaded before the page is created, because its height depends on the tallest. Tiles and file
 * names share an index, so unreadable pictures keep their place as null images.
 */
#include "ContactSheet.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int Gap = 16;
constexpr int CaptionHeight = 22;
constexpr int TitleHeight = 48;
} // namespace

// The column count is later a divisor, so it is kept at 1 or more.
ContactSheet::ContactSheet(QString title, int columns, int tileWidth)
    : m_title(std::move(title))
    , m_columns(qMax(1, columns))
    , m_tileWidth(qMax(40, tileWidth)) {}

QImage ContactSheet::compose(const QStringList& pictureFiles) const {
    QList<QImage> tiles;
    int tallest = 0;
    for (const QString& file : pictureFiles) {
        QImage picture(file);
        if (!picture.isNull())
            picture = picture.scaledToWidth(m_tileWidth, Qt::SmoothTransformation);
        tallest = qMax(tallest, picture.height());
        tiles << picture;
    }
    // Keeps room for the placeholder when no picture could be read, since a null image has height
    // 0.
    tallest = qMax(tallest, m_tileWidth / 2);
    // Three pictures at four columns give a three-column page; an empty list still counts as one
    // column.
    const int columns = qMin(m_columns, qMax(1, int(tiles.size())));
    // Rounds up: five tiles in four columns make (5 + 3) / 4 = 2 rows.
    const int rows = (int(tiles.size()) + columns - 1) / columns;
    const int cellHeight = tallest + CaptionHeight + Gap;
    QImage page(Gap + columns * (m_tileWidth + Gap), TitleHeight + rows * cellHeight + Gap,
                QImage::Format_RGB32);
    page.fill(QColor(0xec, 0xef, 0xf1));

    QPainter painter(&page);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(QColor(0x26, 0x32, 0x38));
    painter.drawText(QRect(Gap, 0, page.width() - 2 * Gap, TitleHeight),
                     Qt::AlignVCenter | Qt::AlignLeft, m_title);

    QFont captionFont = painter.font();
    captionFont.setPixelSize(13);
    captionFont.setBold(false);
    painter.setFont(captionFont);
    const QFontMetrics metrics(captionFont);
    for (int i = 0; i < tiles.size(); ++i) {
        const int x = Gap + (i % columns) * (m_tileWidth + Gap);
        const int y = TitleHeight + (i / columns) * cellHeight;
        const QString name = QFileInfo(pictureFiles.at(i)).completeBaseName();
        if (tiles.at(i).isNull()) {
            painter.fillRect(QRect(x, y, m_tileWidth, tallest), Qt::white);
            painter.drawText(QRect(x, y, m_tileWidth, tallest), Qt::AlignCenter,
                             QStringLiteral("(unreadable)"));
        } else {
            painter.drawImage(x, y, tiles.at(i));
            painter.setPen(QColor(0x90, 0xa4, 0xae));
            // The outline reaches one pixel past the given size, hence the minus one.
            painter.drawRect(QRect(x, y, tiles.at(i).width() - 1, tiles.at(i).height() - 1));
        }
        // Restores the dark pen after the grey frame, for this caption and a following
        // placeholder.
        painter.setPen(QColor(0x26, 0x32, 0x38));
        painter.drawText(QRect(x, y + tallest + 2, m_tileWidth, CaptionHeight),
                         Qt::AlignTop | Qt::AlignHCenter,
                         metrics.elidedText(name, Qt::ElideMiddle, m_tileWidth));
    }
    return page;
}
