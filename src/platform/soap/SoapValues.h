#pragma once

#include <QString>
#include <QVariant>

// Turns the text of a simple XML Schema value into a QVariant: numbers, Booleans, dates
// (UTC), Base64 bytes and texts. Text that does not fit its type stays text.
namespace SoapValues {
QVariant fromText(const QString& text, const QString& builtinType);
} // namespace SoapValues
