#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "helper/HTMLClean.h"
#include "helper/Utility.h"

// The HTML decoding and mail cleaning steps, each on its own: the fuzz target feeds every one
// the same input, and the text benchmark times every one.
namespace fuzz {

struct TextStep {
    const char* name;
    std::function<QString(const QString&)> run;
};

inline const std::vector<TextStep>& htmlTextSteps() {
    static const std::vector<TextStep> all = {
        {"htmlDecode", [](const QString& t) { return Utility::htmlDecode(t); }},
        {"convertHTMLTagsToString",
         [](const QString& t) { return Utility::convertHTMLTagsToString(t); }},
        {"clearHtmlTags", &Utility::clearHtmlTags},
        {"stripHtmlTags", [](const QString& t) { return Utility::stripHtmlTags(t); }},
        {"htmlEmailFormat", &Utility::htmlEmailFormat},
        {"betterFormatHTML", &Utility::betterFormatHTML},
        {"formatClientMessageText", &Utility::formatClientMessageText},
        {"mailBetterFormatHTML", &HTMLClean::betterFormatHTML},
        {"mailBetterFormatHTMLNotRemoveFontAndAlign",
         &HTMLClean::betterFormatHTMLNotRemoveFontAndAlign},
        {"mailStripHtmlTags", [](const QString& t) { return HTMLClean::stripHtmlTags(t); }},
    };
    return all;
}

} // namespace fuzz
