#pragma once

#include "strandkit/task/InvokerBase.h"

class HttpRequest;

namespace strandkit {

// Loads one text resource with an HTTP GET and completes with its text. The key of its
// cache entry is the address. stop() aborts a load in progress and raises "cancel".
class ResourceLoader : public InvokerBase {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    explicit ResourceLoader(QObject* owner = nullptr);
    explicit ResourceLoader(const QString& url, QObject* owner = nullptr);
    ~ResourceLoader() override;

    QString url() const { return m_url; }
    void setUrl(const QString& value);

public Q_SLOTS:
    void execute() override;
    void stop() override;

Q_SIGNALS:
    void urlChanged();

private:
    void onLoadFinished();
    void failLoad(const QString& message);

    QString m_url;
    // One loader for every run, subscribed once.
    HttpRequest* m_loader;
};

} // namespace strandkit
