#pragma once

#include <QString>

// The character entity names of HTML 4.01 and "apos".
class HtmlEntities {
public:
    HtmlEntities() = delete;

    // The character of a name (case-sensitive); a null text for a name that is none.
    static QString character(const QString& name);
    static int count();
};
