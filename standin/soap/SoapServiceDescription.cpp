#include "soap/SoapServiceDescription.h"

const SoapOperation* SoapServiceDescription::operation(const QString& name) const {
    for (const SoapOperation& candidate : operations)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

const SoapComplexType* SoapServiceDescription::type(const QString& name) const {
    const QString local = name.startsWith(QLatin1String("tns:")) ? name.mid(4) : name;
    for (const SoapComplexType& candidate : types)
        if (candidate.name == local)
            return &candidate;
    return nullptr;
}
