/*
 * Starts the application: the command-line settings reach the session model before the window is
 * built, so the window's constructor already finds them applied.
 */
#include <QApplication>

#include "FirstPaintReport.h"
#include "TelumaMobile.h"
#include "model/ModelLocator.h"
#include "platform/config/DeploymentSettings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TelumaMobile"));
    QApplication::setOrganizationName(QStringLiteral("Teluma"));
    QApplication::setApplicationVersion(QStringLiteral(TELUMA_VERSION));
    DeploymentSettings::instance().loadFromArguments(QApplication::arguments());
    ModelLocator::getInstance()->applyDeploymentSettings();

    // Installed before show(), so the first paint cannot slip past the filter.
    FirstPaintReport::installIfAsked("LoginView");
    TelumaMobile window;
    window.show();
    return app.exec();
}
