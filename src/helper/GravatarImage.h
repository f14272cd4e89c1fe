#pragma once

#include "toolkit/AsyncImage.h"

#include <QPointer>

class HttpRequest;

// A client's picture: the client's photo, the avatar of the client's e-mail address from the
// avatar service, or the no-user picture. In avatar mode the control picks its own source on
// every layout pass; with avatar mode off it shows the source its user set.
//
//   gravImg->setGravatarImg(true);
//   gravImg->setEmail(client.ClientEmail);
//   gravImg->validateNow();          // apply the avatar address at once
class GravatarImage : public toolkit::AsyncImage {
    Q_OBJECT

public:
    explicit GravatarImage(QWidget* parent = nullptr);

    static constexpr int DefaultSize = 80;

    // 1 <= size < 512, anything else returns to 80.
    void setSize(double size);
    int imageSize() const { return _size; }
    // "g", "pg", "r" or "x" in any case, stored as given; other values are ignored.
    void setRating(const QString& rating);
    QString rating() const { return _rating; }
    // Stored as given: an address already percent-encoded for a query value.
    void setDefaultImage(const QString& address) { _defaultImage = address; }
    QString defaultImage() const { return _defaultImage; }
    // A non-empty address sets hashEmail from its trimmed, lower-cased form.
    void setEmail(const QString& email);
    QString email() const { return _email; }
    void setGravatarImg(bool on) { _gravatarImg = on; }
    bool gravatarImg() const { return _gravatarImg; }
    // MD5 of the last non-empty address, 32 lower-case hex digits; null before one.
    QString hashEmail() const { return m_hashEmail; }

    // Sets the source unless it is the one shown already (no second load).
    void setSourceOnce(const QString& source);
    // The layout pass: a square of the size, and in avatar mode its own source.
    void validateNow();

    // A person's picture: the photo address when there is one, else the avatar of the e-mail
    // address, else the no-user picture; drawn at once.
    void showPerson(const QString& photo, const QString& email);
    // After each avatar picture loads, asks the avatar service for the profile document of
    // the hash; when that fails the control leaves avatar mode and shows the no-user picture.
    void checkProfiles();

    // The avatar address of the current hash, size, rating and default picture.
    QString avatarAddress() const;
    // The no-user picture, as a source.
    static QString noUserSource();
    // The no-user picture's address on the practice web-site server, encoded for a query.
    static QString defaultImageAddress();
    // The MD5 hex digest of a trimmed, lower-cased address.
    static QString hashOf(const QString& email);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int _size = DefaultSize;
    QString _rating = QStringLiteral("G");
    QString _defaultImage;
    QString m_hashEmail;
    bool _gravatarImg = true;
    QString _email;
    bool m_inLayout = false;
    bool m_checksProfiles = false;
    QPointer<HttpRequest> m_profileRequest;

    void checkProfile();
};
