#pragma once

#include <QString>
#include <QVariant>

// Turns the text of a simple XML Schema value into a QVariant: numbers, Booleans, dates
// (UTC), Base64 bytes and texts. Text that does not fit its type stays text.
namespace SoapValues {
QVariant fromText(const QString& text, const QString& builtinType);
// Why the text of a value to send is no value of its XML Schema integer type (not a whole
// number, or out of the type's range), or empty when it is one or the type is no integer.
QString rangeProblem(const QString& text, const QString& builtinType);
} // namespace SoapValues
