// teluma-contact-sheet OUTPUT.png TITLE PICTURE.png...: lays the pictures out on one page.

#include "ContactSheet.h"

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: teluma-contact-sheet OUTPUT.png TITLE PICTURE.png...\n";
        return 2;
    }
    const QString output = arguments.takeFirst();
    const QString title = arguments.takeFirst();
    std::sort(arguments.begin(), arguments.end());
    if (!ContactSheet(title).compose(arguments).save(output, "PNG")) {
        QTextStream(stderr) << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
