#pragma once

#include <QObject>
#include <QString>

#include "platform/soap/WebService.h"

class ModelLocator;

// The permission web service: whether a member may open a document of the network.
class PermissionServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(WebService* ws MEMBER ws CONSTANT)
public:
    explicit PermissionServices(QObject* parent = nullptr);

    WebService* ws = nullptr;

    // Loads the description from the session model's permission service address.
    void loadWSDL();

    // True when the member may open the document.
    AsyncToken* CheckPermission(double memberId, double permissionId, const QString& area,
                                const QString& extra = QStringLiteral(""));

private:
    ModelLocator* model = nullptr;
};
