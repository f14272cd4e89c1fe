// The start-up bench's yardstick: a bare Qt Widgets program, linked with Qt alone, showing a
// small sign-in form; it reports its first paint as the app reports its login's.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "FirstPaintReport.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaintReport::installIfAsked("QPushButton");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel(QStringLiteral("User name")));
    column->addWidget(new QLineEdit);
    column->addWidget(new QLabel(QStringLiteral("Password")));
    column->addWidget(new QLineEdit);
    column->addWidget(new QPushButton(QStringLiteral("Sign in")));
    window.resize(360, 640);
    window.show();
    return application.exec();
}
