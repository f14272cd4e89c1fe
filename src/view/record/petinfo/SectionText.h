#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QVBoxLayout;
class QWidget;

// The text lines of the patient sections' rows and details: plain text, wrapped, named for
// the skin and the tests.
class SectionText {
public:
    SectionText() = delete;

    static QLabel* line(const QString& name, QWidget* parent, const QString& text = {});
    // Lines of those names one under the other in `column`, in that order.
    static QList<QLabel*> lines(const QStringList& names, QWidget* parent, QVBoxLayout* column);
};
