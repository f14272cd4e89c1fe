// Linked into every test: replies still in flight when the tests end are aborted, and the
// network module gets to finish their teardown (its own thread's part and the answers back)
// before the application goes. Cut short, it leaks the state of each unfinished connection.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace {

void settleNetwork() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    const auto managers = application->findChildren<QNetworkAccessManager*>();
    if (managers.isEmpty())
        return;
    for (QNetworkAccessManager* manager : managers)
        for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
            reply->abort();
    const QDeadlineTimer deadline(200);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(5);
    }
}

void registerSettleNetwork() {
    qAddPostRoutine(settleNetwork);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerSettleNetwork)
