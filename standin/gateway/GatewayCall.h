#pragma once

#include <QString>
#include <QVariantList>

// One remote call as the stand-in gateway received it, with its decoded arguments.
struct GatewayCall {
    QString gatewayPath; // e.g. "/telumapractice/gateway.aspx"
    QString destination;
    QString source;
    QString operation;
    QVariantList arguments;
    QString dsId; // the DSId header the client sent
};
