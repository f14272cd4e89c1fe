/*
 * Turns a photo row into the source string that an image widget loads, preferring inline data over
 * a web address; show() hands the result straight to the widget.
 */
#include "helper/gallery/PhotoSource.h"

#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"

#include <QUrl>

QString PhotoSource::of(const QVariant& row) {
    const Record record = Record::from(row);
    const QVariant inline64 = record.value(QStringLiteral("ImageBase64"));
    if (inline64.isValid() && !inline64.isNull())
        return QStringLiteral("data:,") + inline64.toString();
    // Only web addresses: a server's text must never make the picture read a local file.
    const QString address = record.value(QStringLiteral("Image")).toString().trimmed();
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return address;
    // An empty, relative or file: address ends here, and the widget is given an empty source.
    return QString();
}

void PhotoSource::show(toolkit::AsyncImage* image, const QVariant& row) {
    image->setSource(of(row));
}
