/*
 * Chooses the picture address that a square image widget loads and rebuilds it on each layout
 * pass. setSize, setRating and setEmail only store state; validateNow turns that state into an
 * address, and setSourceOnce passes it on only when it differs from the current one. showPerson
 * runs the whole path for one person, while checkProfiles adds a lookup after each load that can
 * switch avatar mode off.
 */
#include "helper/GravatarImage.h"

#include "helper/SkinPictures.h"
#include "platform/config/DeploymentSettings.h"
#include "platform/crypto/Md5.h"
#include "platform/net/HttpRequest.h"

#include <QUrl>

GravatarImage::GravatarImage(QWidget* parent)
    : toolkit::AsyncImage(parent)
    , _defaultImage(defaultImageAddress()) {
    setObjectName(QStringLiteral("gravImg"));
    setFixedSize(_size, _size);
}

// The fraction is cut off, so 79.9 gives 79; 0.5, 512 and NaN fail the range test and give 80.
void GravatarImage::setSize(double size) {
    _size = (size >= 1 && size < 512) ? int(size) : DefaultSize;
}

void GravatarImage::setRating(const QString& rating) {
    static const QStringList valid{QStringLiteral("g"), QStringLiteral("pg"), QStringLiteral("r"),
                                   QStringLiteral("x")};
    if (valid.contains(rating.toLower()))
        _rating = rating;
}

void GravatarImage::setEmail(const QString& email) {
    _email = email;
    if (!email.isEmpty())
        m_hashEmail = hashOf(email);
}

QString GravatarImage::hashOf(const QString& email) {
    return Md5::hex(email.trimmed().toLower().toUtf8());
}

void GravatarImage::setSourceOnce(const QString& address) {
    if (address != source())
        setSource(address);
}

void GravatarImage::validateNow() {
    // setFixedSize can raise a resize event that comes back here through resizeEvent; the flag
    // ends that inner call at once.
    if (m_inLayout)
        return;
    m_inLayout = true;
    setFixedSize(_size, _size);
    if (_gravatarImg)
        setSourceOnce(m_hashEmail.isNull() ? noUserSource() : avatarAddress());
    m_inLayout = false;
}

void GravatarImage::showPerson(const QString& photo, const QString& email) {
    if (!photo.isEmpty()) {
        setGravatarImg(false);
        setSourceOnce(photo);
    } else if (!email.isEmpty()) {
        setGravatarImg(true);
        setEmail(email);
    } else {
        setGravatarImg(false);
        setSourceOnce(noUserSource());
    }
    // With avatar mode off this only fixes the size; for an e-mail address it is the step that
    // sets the source.
    validateNow();
}

void GravatarImage::checkProfiles() {
    // A second connection would run checkProfile twice for each load.
    if (m_checksProfiles)
        return;
    m_checksProfiles = true;
    connect(this, &toolkit::AsyncImage::ready, this, &GravatarImage::checkProfile);
}

void GravatarImage::checkProfile() {
    if (!_gravatarImg || m_hashEmail.isEmpty())
        return;
    // A newer load replaces the lookup still under way; the QPointer reads null once the old
    // request is deleted.
    if (m_profileRequest)
        m_profileRequest->abort();
    auto* request = new HttpRequest(this);
    m_profileRequest = request;
    const QString hash = m_hashEmail;
    connect(request, &HttpRequest::finished, this, [this, request, hash] {
        request->deleteLater();
        // Only the lookup of the hash still shown counts.
        if (!request->succeeded() && _gravatarImg && m_hashEmail == hash) {
            // Avatar mode goes off first; left on, the next validateNow would put the avatar
            // address back.
            setGravatarImg(false);
            setSourceOnce(noUserSource());
        }
    });
    request->get(QUrl(DeploymentSettings::instance().avatarProfileAddress() + QLatin1Char('/') +
                      hash + QStringLiteral(".xml")));
}

QString GravatarImage::avatarAddress() const {
    return DeploymentSettings::instance().avatarAddress() + QStringLiteral("/avatar/") +
           m_hashEmail + QStringLiteral("?size=") + QString::number(_size) +
           QStringLiteral("&rating=") + _rating + QStringLiteral("&d=") + _defaultImage;
}

QString GravatarImage::noUserSource() {
    return SkinPictures::path("no_user");
}

QString GravatarImage::defaultImageAddress() {
    const QString site = DeploymentSettings::instance().websiteServiceAddress();
    // The address becomes a query value in avatarAddress, so its ":" and "/" are written as "%3A"
    // and "%2F".
    return QString::fromLatin1(
        QUrl::toPercentEncoding(site + QStringLiteral("/content/images/no-user.png")));
}

void GravatarImage::resizeEvent(QResizeEvent* event) {
    toolkit::AsyncImage::resizeEvent(event);
    validateNow();
}
