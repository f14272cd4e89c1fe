#include <QApplication>
#include <QLabel>

#include "platform/config/DeploymentSettings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TelumaMobile"));
    QApplication::setOrganizationName(QStringLiteral("Teluma"));
    QApplication::setApplicationVersion(QStringLiteral(TELUMA_VERSION));
    DeploymentSettings::instance().loadFromArguments(QApplication::arguments());

    QLabel window(QStringLiteral("Teluma Mobile"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(360, 640);
    window.show();
    return app.exec();
}
