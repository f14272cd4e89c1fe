/*
 * Makes a caption label; with a field given, the field's object name is read at once, so name the
 * field first.
 */
#include "helper/component/FieldCaption.h"

#include <QLabel>

QLabel* FieldCaption::create(const QString& text, QWidget* field, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    caption->setTextFormat(Qt::PlainText);
    caption->setProperty("styleName", QStringLiteral("fieldLabel"));
    if (field) {
        caption->setObjectName(field->objectName() + QStringLiteral("Caption"));
        caption->setBuddy(field);
    }
    return caption;
}
