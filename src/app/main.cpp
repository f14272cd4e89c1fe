#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Teluma Mobile"));
    window.resize(360, 640);
    window.show();
    return app.exec();
}
