#pragma once

class QLineEdit;

namespace toolkit {

// A field that asks for a number: the on-screen keyboard offers digits, and only what can
// become a decimal number ("12", "0.5", "-3", "2,5" while it is typed) gets in. A letter is
// never typed where a weight or a dose is wanted; text set by the program is left as it is.
class NumberField {
public:
    NumberField() = delete;

    static void apply(QLineEdit* field);
};

} // namespace toolkit
