/*
 * Fetches a calculator's XML list from a configured address and turns it into a list of maps.
 * load() starts the request, its finished handler passes the body to entries(), and the outcome
 * leaves as either loaded or failed. One request is current at a time, held in m_request.
 */
#include "helper/CalcListFile.h"

#include "platform/config/DeploymentSettings.h"
#include "platform/net/HttpRequest.h"
#include "platform/soap/XmlElement.h"

#include <QUrl>

CalcListFile::CalcListFile(QObject* parent)
    : QObject(parent) {}

void CalcListFile::load(const char* key, const QString& root) {
    m_root = root;
    const QString address = DeploymentSettings::instance().text(key).trimmed();
    // This failure is emitted before load() returns, so receivers have to be connected before the
    // call.
    if (address.isEmpty()) {
        emit failed(
            tr("The deployment names no address for this list (%1).").arg(QLatin1String(key)));
        return;
    }
    // Starting a new request drops the one still running, so its result can't arrive after the
    // newer one. Deleting null is harmless on the first load.
    delete m_request;
    m_request = new HttpRequest(this);
    HttpRequest* request = m_request;
    connect(request, &HttpRequest::finished, this, [this, request] {
        // Only the current request may report a result.
        if (request != m_request)
            return;
        m_request = nullptr;
        // Deletion waits for the event loop because the request is still emitting its signal here;
        // it can still be read below.
        request->deleteLater();
        if (!request->succeeded()) {
            emit failed(request->errorString());
            return;
        }
        QString error;
        const QList<QVariantMap> list = entries(request->body(), m_root, &error);
        // An empty list is a valid result, so the error text, not the list, tells failure from
        // success.
        if (!error.isEmpty())
            emit failed(error);
        else
            emit loaded(list);
    });
    request->get(QUrl(address));
}

// Writes to error only on failure, so the caller passes a non-null pointer to an empty string.
QList<QVariantMap> CalcListFile::entries(const QByteArray& document, const QString& root,
                                         QString* error) {
    XmlElement top;
    QString parseError;
    if (!XmlElement::parse(document, &top, &parseError)) {
        *error = tr("The list is not readable: %1").arg(parseError);
        return {};
    }
    // An empty root name skips this check and accepts any root element.
    if (!root.isEmpty() && top.name() != root) {
        *error = tr("The list is not readable: it has no %1 element.").arg(root);
        return {};
    }
    QList<QVariantMap> list;
    for (const XmlElement& child : top.children()) {
        QVariantMap entry;
        for (const XmlElement::Attribute& attribute : child.attributes())
            entry.insert(attribute.name, attribute.value);
        // Child elements are inserted after the attributes, so on a shared name the child wins:
        // <item id="1"><id>2</id></item> gives id "2". Of repeated children the last one stays.
        // Only element text is trimmed.
        for (const XmlElement& field : child.children())
            entry.insert(field.name(), field.text().trimmed());
        list.append(entry);
    }
    return list;
}
