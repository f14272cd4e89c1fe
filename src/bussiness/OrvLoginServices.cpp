#include "bussiness/OrvLoginServices.h"

#include <QFile>

#include "platform/config/DeploymentSettings.h"

// Outside any namespace: the resource's initializer is a global function.
static void initWsdlResources() {
    Q_INIT_RESOURCE(wsdl);
}

namespace {
QString replacedOnce(QString text, const QString& what, const QString& with) {
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
    return text;
}
} // namespace

OrvLoginServices::OrvLoginServices(const QString& destination, QObject* parent)
    : WebService(parent) {
    setDestination(destination);
    loadWSDL();
}

QString OrvLoginServices::embeddedDocument() {
    initWsdlResources();
    QFile file(QStringLiteral(":/wsdl/OrvLoginServices.wsdl"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A prefix cannot stand for no namespace, so a missing setting still gives a
    // well-formed document; the server then refuses the calls and says so.
    QString ns = DeploymentSettings::instance().loginServiceNamespace();
    if (ns.isEmpty())
        ns = UnsetNamespace;
    // Escaped: the namespace is the deployment's text, not markup.
    text.replace(NamespacePlaceholder, ns.toHtmlEscaped());
    return text;
}

QString OrvLoginServices::portAddress(const QString& url) {
    return replacedOnce(url.toLower(), QStringLiteral("?wsdl"), QString());
}

void OrvLoginServices::loadWSDL(const QString& url) {
    QString text = embeddedDocument();
    if (!url.isEmpty()) {
        // Escaped, so an address with "&" still makes a well-formed document.
        const QString address = portAddress(url).toHtmlEscaped();
        text = replacedOnce(text, AddressPlaceholder, address);
        text = replacedOnce(text, AddressPlaceholder, address);
    }
    m_document = text;
    loadWsdlText(text, QUrl(portAddress(url)));
}
