#pragma once

#include <QString>
#include <QVariant>

namespace toolkit {
class View;
}

// What a screen showed of a hospital, kept with the screen while it is covered (the
// navigator's entry, View::keepContent): the screen made anew on Back shows it until its own
// load answers, and keeps it when that load fails. Kept content of another hospital is none.
//
//   KeptContent::keep(this, QStringLiteral("client"), client);       // on each good answer
//   const QVariant shown = KeptContent::of(this, QStringLiteral("client"));  // when made anew
class KeptContent {
public:
    KeptContent() = delete;

    static void keep(toolkit::View* screen, const QString& key, const QVariant& content);
    // Invalid when nothing is kept under `key` for the hospital in use.
    static QVariant of(const toolkit::View* screen, const QString& key);
};
