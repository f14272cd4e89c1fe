// teluma-contact-sheet [--columns N] OUTPUT.png TITLE PICTURE.png...: lays the pictures out
// on one page, N to a row (4 unless given).

#include "ContactSheet.h"

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    int columns = 4;
    // The option counts only in first place. A value that is no number becomes 0 and ends in the
    // usage message.
    if (arguments.size() > 1 && arguments.first() == QLatin1String("--columns")) {
        arguments.removeFirst();
        columns = arguments.takeFirst().toInt();
    }
    // Output, title and at least one picture are required.
    if (arguments.size() < 3 || columns < 1) {
        QTextStream(stderr)
            << "usage: teluma-contact-sheet [--columns N] OUTPUT.png TITLE PICTURE.png...\n";
        return 2;
    }
    const QString output = arguments.takeFirst();
    const QString title = arguments.takeFirst();
    // Runs after output and title are taken off, so only the pictures are sorted; they appear by
    // path, not in the order given.
    std::sort(arguments.begin(), arguments.end());
    if (!ContactSheet(title, columns).compose(arguments).save(output, "PNG")) {
        QTextStream(stderr) << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
