/*
 * Runs each layout proof at most once, on first demand, and keeps the result in a function-local
 * static. The force switch is read on every call, so it can be turned on and off without repeating
 * a proof or its warning.
 */
#include "platform/amf/QtLayoutChecks.h"

#include <QtGlobal>
#include <atomic>

#include "platform/amf/Amf3Decoder.h"
#include "platform/amf/Record.h"

namespace {
std::atomic<bool> s_forced{false};

bool reported(bool holds, const char* what) {
    if (!holds)
        qWarning("This Qt does not lay out %s as the AMF codec's fast path expects: the "
                 "codec takes the public path.",
                 what);
    return holds;
}
} // namespace

bool QtLayoutChecks::textBlocks() {
    static const bool holds = reported(Record::textBlockLayoutHolds(), "string data");
    // The proof is evaluated above even while public paths are forced.
    return holds && !s_forced.load(std::memory_order_relaxed);
}

bool QtLayoutChecks::propertyWriter() {
    static const bool holds =
        reported(Amf3Decoder::propertyWriterHolds(), "the generated property writer");
    return holds && !s_forced.load(std::memory_order_relaxed);
}

void QtLayoutChecks::proveAll() {
    textBlocks();
    propertyWriter();
}

void QtLayoutChecks::forcePublicPaths(bool forced) {
    s_forced.store(forced, std::memory_order_relaxed);
}
