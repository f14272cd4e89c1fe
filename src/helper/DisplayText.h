#pragma once

#include <QString>
#include <QVariant>

// The one road from a server's text to the text a label shows. Servers send notes, tasks and
// mail bodies with markup and entities in them; a label shows neither the markup nor the
// entities, and no two words close up where a tag stood.
class DisplayText {
public:
    DisplayText() = delete;

    // How a block or line-break tag shows: a line break in a label of many lines, a blank in a
    // label of one line.
    enum class Breaks { Lines, Blanks };

    // Tags go (script, style and comments with their content); a block or line-break tag
    // becomes a break, and so does a line feed of a text without tags (in markup it is a
    // blank); entities are decoded once; runs of blanks become one and each line is trimmed.
    // A "<" that opens no tag is text. A null or invalid value gives "".
    static QString of(const QVariant& serverText, Breaks breaks = Breaks::Lines);

    // What an editor filled with of(serverText) sends back: the server's own text while the
    // user left it as shown, else what the user made of it.
    static QString edited(const QVariant& serverText, const QString& shown,
                          Breaks breaks = Breaks::Lines);
};
