/*
 * Turns an asynchronous call into a blocking one for tests by running the event loop until its
 * token reports or time runs out.
 */
#pragma once

#include <QTest>
#include <memory>

#include "platform/remoting/AsyncToken.h"

// How a call ended, waited for on the event loop.
struct CallOutcome {
    bool done = false;
    bool faulted = false;
    QVariant result;
    Fault fault;
};

inline CallOutcome awaitToken(AsyncToken* token, int timeoutMs = 10000) {
    // Shared with the responders, which may still fire after a timeout; done is false then.
    auto outcome = std::make_shared<CallOutcome>();
    token->addResponder(
        [outcome](const QVariant& value) {
            outcome->done = true;
            outcome->result = value;
        },
        [outcome](const Fault& fault) {
            outcome->done = true;
            outcome->faulted = true;
            outcome->fault = fault;
        });
    (void)QTest::qWaitFor([outcome] { return outcome->done; }, timeoutMs);
    return *outcome;
}
