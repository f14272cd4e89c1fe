/*
 * Turns an attached file row into what a viewer needs: its name, a picture test on a name, and a
 * web address. The address is joined as text and then parsed again, and an empty string tells the
 * caller that there is nothing to load.
 */
#include "helper/gallery/AttachmentFile.h"

#include "helper/SkinPictures.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"

#include <QUrl>

bool AttachmentFile::isPicture(const QString& fileName) {
    static const QStringList pictures{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png"), QStringLiteral("gif"),
                                      QStringLiteral("tif"), QStringLiteral("bmp")};
    if (fileName.isEmpty())
        return false;
    // The last section, so "a.b.JPG" gives "JPG"; a name without a dot comes back whole.
    const QString extension = fileName.section(QLatin1Char('.'), -1);
    return pictures.contains(extension.toLower());
}

QString AttachmentFile::fileName(const QVariant& row) {
    const QVariant name = Record::from(row).value(QStringLiteral("FileName"));
    return name.isNull() ? QString() : name.toString();
}

QString AttachmentFile::address(const QVariant& row) {
    const QString base = ModelLocator::getInstance()->ORV_SERVICE_URL();
    const QVariant path = Record::from(row).value(QStringLiteral("DocumentURL"));
    if (base.isEmpty() || path.isNull() || path.toString().isEmpty())
        return {};
    const QString joined = base + path.toString();
    const QUrl site(base);
    const QUrl file(joined);
    // Joining text can change the host: after a base that ends in the host "site", the path
    // ".other/x" parses as host "site.other", and "@other/x" turns "site" into user info. Both
    // give an empty address.
    if (!file.isValid() || file.scheme() != site.scheme() || file.host() != site.host() ||
        file.port() != site.port() || !file.userInfo().isEmpty())
        return {};
    return joined;
}

QString AttachmentFile::noPreviewSource() {
    return SkinPictures::path("no_preview");
}
