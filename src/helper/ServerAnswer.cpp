/*
 * Reads a server reply as a verdict and words a failure as one translated sentence, with a stock
 * reason where none was given.
 */
#include "helper/ServerAnswer.h"

#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"

#include <QCoreApplication>

bool ServerAnswer::succeeded(const QVariant& envelope) {
    const QVariant flag = Record::from(envelope).value(QStringLiteral("IsSuccess"));
    // A missing or null flag counts as success; only a present value that converts to false is a
    // refusal.
    return !flag.isValid() || flag.isNull() || flag.toBool();
}

bool ServerAnswer::confirmsChange(const QVariant& answer) {
    if (answer.metaType().id() == QMetaType::Bool)
        return answer.toBool();
    return succeeded(answer);
}

QString ServerAnswer::failureText(const QString& what, const QVariant& envelope) {
    QString message = Record::from(envelope).value(QStringLiteral("Message")).toString().trimmed();
    if (message.isEmpty())
        message = QCoreApplication::translate("ServerAnswer", "the server did not accept it.");
    // Both values go in with one arg() call, so a "%2" inside the first stays plain text.
    return QCoreApplication::translate("ServerAnswer", "%1 failed: %2").arg(what, message);
}

QString ServerAnswer::faultText(const QString& what, const Fault& fault) {
    QString message = fault.message().trimmed();
    if (message.isEmpty())
        message = QCoreApplication::translate("ServerAnswer", "no answer from the server.");
    return QCoreApplication::translate("ServerAnswer", "%1 failed: %2").arg(what, message);
}
