/*
 * Decides which fields need a readable value and looks up operations and complex types by name for
 * the code that dispatches calls and writes answers.
 */
#include "soap/SoapServiceDescription.h"

#include <QDateTime>

bool SoapField::required() const {
    if (repeated)
        return false;
    return type == QLatin1String("s:int") || type == QLatin1String("s:long") ||
           type == QLatin1String("s:double") || type == QLatin1String("s:boolean") ||
           type == QLatin1String("s:dateTime") || type == QLatin1String("s:unsignedInt");
}

// Ignores surrounding blanks. Types not listed here, such as s:string, accept any text. Range
// counts too: "2147483648" is refused as s:int but accepted as s:long.
bool SoapField::accepts(const QString& text) const {
    const QString value = text.trimmed();
    bool ok = true;
    if (type == QLatin1String("s:int"))
        value.toInt(&ok);
    else if (type == QLatin1String("s:long"))
        value.toLongLong(&ok);
    else if (type == QLatin1String("s:unsignedInt"))
        value.toUInt(&ok);
    else if (type == QLatin1String("s:double"))
        value.toDouble(&ok);
    else if (type == QLatin1String("s:boolean"))
        ok = value == QLatin1String("true") || value == QLatin1String("false") ||
             value == QLatin1String("1") || value == QLatin1String("0");
    else if (type == QLatin1String("s:dateTime"))
        ok = QDateTime::fromString(value, Qt::ISODateWithMs).isValid();
    return ok;
}

// The pointer leads into the operations list, so it holds only while the description lives and
// that list is unchanged. The first of two equal names wins.
const SoapOperation* SoapServiceDescription::operation(const QString& name) const {
    for (const SoapOperation& candidate : operations)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

const SoapComplexType* SoapServiceDescription::type(const QString& name) const {
    // "tns:Note" and "Note" find the same type.
    const QString local = name.startsWith(QLatin1String("tns:")) ? name.mid(4) : name;
    for (const SoapComplexType& candidate : types)
        if (candidate.name == local)
            return &candidate;
    return nullptr;
}
