#pragma once

#include <QString>
#include <QUrl>

// Scheme changes of web addresses, made on the parsed address (never by text replacement,
// which turns "https://site" into "httpss://site").
namespace AddressScheme {
// The address with the given scheme; an address that is not http(s) with a host stays as
// given.
QString withScheme(const QString& address, const QString& scheme);
// The https form of a web address. Only a loopback host may keep plain http: a server on
// this machine (the stand-in) need not speak TLS, and nothing leaves the machine.
QString secureForm(const QString& address);
bool isLoopback(const QUrl& url);
} // namespace AddressScheme
