#pragma once

#include <QString>

class QLabel;
class QWidget;

// The text lines of the patient sections' rows and details: plain text, wrapped, named for
// the skin and the tests.
class SectionText {
public:
    SectionText() = delete;

    static QLabel* line(const QString& name, QWidget* parent, const QString& text = {});
};
