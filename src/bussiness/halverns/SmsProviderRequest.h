#pragma once

#include "platform/net/HttpRequest.h"

#include <QObject>
#include <QString>

// One text message posted to the SMS provider's REST resource of the deployment's account:
// "/2010-04-01/Accounts/{account}/Messages.json" under the provider address, with HTTP Basic
// authorization and the form fields From, To and Body. The account and its token are
// deployment settings and are never shown or logged; without them nothing is sent. Only a
// loopback provider address may be plain http.
class SmsProviderRequest : public QObject {
    Q_OBJECT

public:
    struct Message {
        QString from;
        QString to;
        QString body;
    };

    explicit SmsProviderRequest(QObject* parent = nullptr);

    // Sends the message; false (and failed() with the reason) when the settings are missing
    // or the sender is not a phone number.
    bool send(const Message& message);
    bool isRunning() const { return m_http.isRunning(); }

    // The parts of the request, from the deployment settings.
    static QUrl resourceUrl(const QString& baseAddress, const QString& accountSid);
    static QByteArray authorization(const QString& accountSid, const QString& authToken);
    // What is missing of the provider settings, as a sentence; empty when all are set.
    static QString missingSettings();
    // Digits, at least three, with an optional leading "+" and the blanks, hyphens, dots and
    // brackets people write numbers with: not an on/off setting read as "true".
    static bool isPhoneNumber(const QString& text);

signals:
    // The provider took the message: its id.
    void sent(const QString& sid);
    // It did not, or no answer came: what the provider or the network said.
    void failed(const QString& reason);

private:
    void finished();

    HttpRequest m_http;
};
