/*
 * Looks arguments up by exact name in the order sent, so the first of several equal names wins.
 */
#include "soap/SoapCall.h"

bool SoapCall::has(const QString& name) const {
    for (const auto& argument : arguments)
        if (argument.first == name)
            return true;
    return false;
}

// Gives "" for a missing argument and for an empty one; `has` tells them apart.
QString SoapCall::text(const QString& name) const {
    for (const auto& argument : arguments)
        if (argument.first == name)
            return argument.second;
    return {};
}

// The fallback also covers missing, blank and non-numeric text.
double SoapCall::number(const QString& name, double fallback) const {
    bool ok = false;
    const double value = text(name).trimmed().toDouble(&ok);
    return ok ? value : fallback;
}
