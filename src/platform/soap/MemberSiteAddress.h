#pragma once

#include <QString>
#include <QUrl>

// The member site carries the member's credentials (login token, session cookies), so its
// addresses are used in their secure form: an address under the deployment's member-site
// address becomes the same address under its secure form. Other addresses stay as given.
namespace MemberSiteAddress {
QString secureForm(const QString& address);
QUrl secureForm(const QUrl& address);
} // namespace MemberSiteAddress
