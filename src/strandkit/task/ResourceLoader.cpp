/*
 * Runs one HTTP GET per run through a single request object that the task owns. execute() refuses
 * an unusable address before any request is made. The outcome arrives through the request's
 * finished signal, and onLoadFinished() turns it into a completion with the text or into a fault.
 */
#include "strandkit/task/ResourceLoader.h"

#include <QUrl>

#include "platform/net/HttpRequest.h"

namespace strandkit {

ResourceLoader::ResourceLoader(QObject* owner)
    : ResourceLoader(QString(), owner) {}

ResourceLoader::ResourceLoader(const QString& url, QObject* owner)
    : InvokerBase(owner)
    , m_url(url)
    , m_loader(new HttpRequest(this)) {
    connect(m_loader, &HttpRequest::finished, this, &ResourceLoader::onLoadFinished);
}

ResourceLoader::~ResourceLoader() = default;

void ResourceLoader::setUrl(const QString& value) {
    if (m_url == value)
        return;
    m_url = value;
    Q_EMIT urlChanged();
}

void ResourceLoader::execute() {
    initialize();
    // Must come before isUseCache(), because the address is the key under which a cached text is
    // looked up.
    setArguments(m_url);
    if (isUseCache())
        return;
    const QUrl address(m_url, QUrl::StrictMode);
    // A relative address such as "list.txt" can parse as a valid URL, so isRelative() has to
    // refuse it separately.
    if (m_url.isEmpty() || !address.isValid() || address.isRelative()) {
        failLoad(QStringLiteral("The address \"%1\" cannot be loaded.").arg(m_url));
        return;
    }
    m_loader->get(address);
}

void ResourceLoader::stop() {
    if (!isCanceled())
        m_loader->abort();
    signalCancel();
}

void ResourceLoader::onLoadFinished() {
    // An aborted load was reported by stop() already.
    if (m_loader->aborted())
        return;
    if (m_loader->succeeded())
        signalComplete(m_loader->text());
    else
        failLoad(m_loader->errorString());
}

void ResourceLoader::failLoad(const QString& message) {
    signalFault(Fault::make(QString(), message));
}

} // namespace strandkit
