#pragma once

#include "toolkit/PolishFilter.h"

namespace toolkit {

// A QLabel left at Qt::AutoText guesses rich text from what it holds, so a server's "<b>" is
// rendered and its "<img src=...>" reads a local file. Installed on the application, this makes
// every label that chose no format plain text when it is first polished, before it lays out
// its text. A label that shows markup of our own sets Qt::RichText itself.
class PlainTextLabels : public PolishFilter {
    Q_OBJECT

public:
    // Once per application; later calls do nothing.
    static void install(QCoreApplication* application) {
        installOnce<PlainTextLabels>(application);
    }

protected:
    void polish(QObject* watched) override;

private:
    friend class PolishFilter;
    using PolishFilter::PolishFilter;
};

} // namespace toolkit
