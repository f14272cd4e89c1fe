#include "calculators/CalculatorsModule.h"

#include <QDir>
#include <QFile>

#include "StandinServer.h"
#include "soap/SoapSampleService.h"

QStringList CalculatorsModule::listFiles() {
    return {QStringLiteral("bloodChemDrugs"), QStringLiteral("chocolates"),
            QStringLiteral("emergencyDrugs"), QStringLiteral("conditionsDog"),
            QStringLiteral("conditionsCat")};
}

QString CalculatorsModule::listPath(const QString& name) {
    return QStringLiteral("/members/Calculators2/lists/%1.xml").arg(name);
}

void CalculatorsModule::install(StandinServer& server) {
    SoapSampleService::install(server, QStringLiteral("calculators/CalcService"));
    const QString folder =
        QDir(StandinServer::defaultDataDir()).filePath(QStringLiteral("files/calculators"));
    for (const QString& name : listFiles()) {
        const QString file = QDir(folder).filePath(name + QStringLiteral(".xml"));
        server.route(QStringLiteral("GET"), listPath(name), [file](const StandinRequest&) {
            QFile xml(file);
            if (!xml.open(QIODevice::ReadOnly))
                return StandinReply::notFound();
            return StandinReply::text(xml.readAll(), "text/xml");
        });
    }
}
