#pragma once

#include <QString>

class QLabel;
class QWidget;

// The small caption above a form field, in the skin's field-label look; the field is its buddy
// when there is one.
class FieldCaption {
public:
    static QLabel* create(const QString& text, QWidget* field, QWidget* parent);
};
