/*
 * Fits a caller's line edit with a keyboard hint and a validator that the field owns.
 */
#include "toolkit/NumberField.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace toolkit {

void NumberField::apply(QLineEdit* field) {
    if (!field)
        return;
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Every part is optional, so "-" or "," alone also counts as acceptable.
    static const QRegularExpression number(QStringLiteral("-?[0-9]*([.,][0-9]*)?"));
    field->setValidator(new QRegularExpressionValidator(number, field));
}

} // namespace toolkit
