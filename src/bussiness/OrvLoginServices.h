#pragma once

#include <QString>

#include "platform/soap/WebService.h"

// The member login web service. Its description travels inside the application; loading
// it only fills the service address into the embedded document and installs it.
class OrvLoginServices : public WebService {
    Q_OBJECT
public:
    static inline const QString AddressPlaceholder = QStringLiteral("{WS_LOGIN_URL}");
    static inline const QString NamespacePlaceholder = QStringLiteral("{WS_LOGIN_NAMESPACE}");
    // Stands in when the deployment names no login service namespace.
    static inline const QString UnsetNamespace = QStringLiteral("urn:teluma:login-namespace-unset");

    explicit OrvLoginServices(const QString& destination = {}, QObject* parent = nullptr);

    // Fills the embedded document with the address (lower case, without its first "?wsdl")
    // and installs it as if downloaded; without an address the placeholder stays.
    void loadWSDL(const QString& url = {});

    // The document as the last loadWSDL installed it.
    QString document() const { return m_document; }

    // The embedded document with the deployment's login service namespace filled in.
    static QString embeddedDocument();
    // The port address a login address gives.
    static QString portAddress(const QString& url);

private:
    QString m_document;
};
