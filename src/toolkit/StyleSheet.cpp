#include "toolkit/StyleSheet.h"

#include "toolkit/Density.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

namespace toolkit {

QString StyleSheet::forDensity(const QString& templateText) {
    static const QRegularExpression token(
        QStringLiteral(R"(@px\((\d+(?:\.\d+)?)\)|@pick\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\))"));
    QString result;
    qsizetype last = 0;
    auto it = token.globalMatch(templateText);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += templateText.mid(last, match.capturedStart() - last);
        if (match.capturedLength(1) > 0)
            result += QString::number(qMax(1, Density::scaled(match.captured(1).toDouble())));
        else
            result += Density::pick(match.captured(2), match.captured(3), match.captured(4));
        last = match.capturedEnd();
    }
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
