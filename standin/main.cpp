#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "StandinServer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("teluma-standin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in for the network's servers, on 127.0.0.1."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"),
                                  QStringLiteral("Port (0 picks a free one)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("Sample data folder."),
                                  QStringLiteral("dir"), StandinServer::defaultDataDir());
    QCommandLineOption configOption(
        QStringLiteral("write-config"),
        QStringLiteral("Write a deployment settings file that points at this server."),
        QStringLiteral("file"));
    parser.addOptions({portOption, dataOption, configOption});
    parser.process(app);

    StandinServer server(parser.value(dataOption));
    server.installDefaultModules();
    // Text that is not a number reads as 0 and so asks for a free port.
    if (!server.start(quint16(parser.value(portOption).toUInt()))) {
        QTextStream(stderr) << "teluma-standin: cannot listen on 127.0.0.1:"
                            << parser.value(portOption) << '\n';
        return 1;
    }
    if (parser.isSet(configOption) && !server.writeDeploymentFile(parser.value(configOption))) {
        QTextStream(stderr) << "teluma-standin: cannot write " << parser.value(configOption)
                            << '\n';
        return 1;
    }
    // Qt::endl flushes the line, so a program reading this output through a pipe gets the address
    // at once.
    QTextStream(stdout) << "teluma-standin listening on " << server.baseAddress() << Qt::endl;
    return app.exec();
}
