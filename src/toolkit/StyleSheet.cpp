/*
 * Expands the size tokens of a style sheet template in one pass and copies the text between them
 * unchanged. apply() reads the file as UTF-8, expands it and sets the result on the application.
 * Sizes are fixed at that moment, so a later density takes effect only through another expansion.
 */
#include "toolkit/StyleSheet.h"

#include "toolkit/Density.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

namespace toolkit {

QString StyleSheet::forDensity(const QString& templateText) {
    // A font size grows with the user's text size as well.
    static const QRegularExpression token(QStringLiteral(
        R"((font-size:\s*)?@px\((\d+(?:\.\d+)?)\)|@pick\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\))"));
    QString result;
    qsizetype last = 0;
    auto it = token.globalMatch(templateText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += templateText.mid(last, match.capturedStart() - last);
        // Only the "@px" form fills group 2, so its length tells the two forms apart.
        if (match.capturedLength(2) > 0) {
            const double pixels = match.captured(2).toDouble();
            const bool font = match.capturedLength(1) > 0;
            // The "font-size:" prefix is part of the match and must be written back. The lower
            // bound of 1 keeps thin lines visible, and turns "@px(0)" into 1 too.
            result += match.captured(1) + QString::number(qMax(1, font ? Density::scaledFont(pixels)
                                                                       : Density::scaled(pixels)));
        } else {
            result += Density::pick(match.captured(3), match.captured(4), match.captured(5));
        }
        last = match.capturedEnd();
    }
    // The tail after the last token, or the whole template when there was none.
    result += templateText.mid(last);
    return result;
}

bool StyleSheet::apply(QApplication* application, const QString& templatePath) {
    QFile file(templatePath);
    if (!application || !file.open(QIODevice::ReadOnly))
        return false;
    application->setStyleSheet(forDensity(QString::fromUtf8(file.readAll())));
    return true;
}

} // namespace toolkit
