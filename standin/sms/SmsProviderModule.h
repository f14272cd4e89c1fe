#pragma once

#include "StandinModule.h"

#include <QString>

// The SMS provider's REST resource: POST /sms/2010-04-01/Accounts/{account}/Messages.json
// with Basic authorization and the form fields From, To and Body. The account and token of
// the stand-in's own deployment are checked; a good request answers 201 with the message's
// `sid`, a refused one a 4xx with the provider's `message`.
class SmsProviderModule : public StandinModule {
public:
    // The stand-in deployment's sample credentials (not a real account).
    static inline const QString AccountSid = QStringLiteral("AC00000000000000000000000000000000");
    static inline const QString AuthToken = QStringLiteral("00000000000000000000000000000000");

    void install(StandinServer& server) override;
};
