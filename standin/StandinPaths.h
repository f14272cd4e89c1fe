#pragma once

#include <QString>

// Where the stand-in serves each of the network's servers under its one base address.
namespace StandinPaths {
// Practice gateway and the hospital list files beside it.
inline const QString Practice = QStringLiteral("/telumapractice");
// Web-site service: its gateway, the review logo file, survey links.
inline const QString Website = QStringLiteral("/halverns");
// Client-education site.
inline const QString Partner = QStringLiteral("/partner");
// Avatar service.
inline const QString Avatar = QStringLiteral("/avatar");
// SMS provider's REST interface.
inline const QString Sms = QStringLiteral("/sms");
} // namespace StandinPaths
