/*
 * Answers avatar requests with pictures drawn on the spot and with short profile documents. One
 * GET prefix route takes everything, and its handler sorts by the rest of the path: two folders
 * lead to drawn pictures, a name ending in ".xml" to the profile lookup, and other names to a 404.
 * The profile list is read through the server at each request, so a list set with setData after
 * install still counts.
 */
#include "avatar/AvatarModule.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>

#include "StandinPaths.h"
#include "StandinServer.h"

namespace {
// The size must be positive, or the image is null and nothing can be drawn; the handler below
// passes 1 to 511, or a fixed size.
StandinReply picture(const QString& hash, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    // One colour per hash, so that different addresses look different.
    image.fill(QColor::fromHsv(int(qHash(hash) % 360), 90, 230));
    QPainter painter(&image);
    painter.setBrush(QColor(60, 70, 80));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(size * 0.3, size * 0.15, size * 0.4, size * 0.4));
    // This ellipse runs past the lower edge and is clipped there: at size 80 it spans y 48 to 96.
    painter.drawEllipse(QRectF(size * 0.15, size * 0.6, size * 0.7, size * 0.6));
    painter.end();
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return StandinReply::text(body, "image/png");
}
} // namespace

void AvatarModule::install(StandinServer& server) {
    StandinServer* owner = &server;
    server.route(QStringLiteral("GET"), StandinPaths::Avatar + QStringLiteral("/*"),
                 [owner](const StandinRequest& request) {
                     const QString rest = request.path.mid(StandinPaths::Avatar.size() + 1);
                     if (rest.startsWith(QLatin1String("avatar/"))) {
                         // A missing or non-numeric size reads as 0 and so falls back to 80, as
                         // does 512 or more.
                         const int size =
                             request.query.queryItemValue(QStringLiteral("size")).toInt();
                         return picture(rest.mid(7), size >= 1 && size < 512 ? size : 80);
                     }
                     // Photos of the web site's records (health-log thumbnails).
                     if (rest.startsWith(QLatin1String("photos/")))
                         return picture(rest.mid(7), 120);
                     if (!rest.endsWith(QLatin1String(".xml")))
                         return StandinReply::notFound();
                     const QString hash = rest.chopped(4);
                     const QJsonArray profiles = owner->data(QStringLiteral("avatar"))
                                                     .toObject()
                                                     .value(QStringLiteral("profiles"))
                                                     .toArray();
                     if (!profiles.contains(QJsonValue(hash)))
                         return StandinReply::notFound();
                     return StandinReply::xml("<?xml version=\"1.0\"?><response><entry><hash>" +
                                              hash.toLatin1() + "</hash></entry></response>");
                 });
}
