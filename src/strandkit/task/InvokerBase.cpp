/*
 * Ends an invoker's run by result, cancel or fault, and answers repeated arguments from an
 * optional cache. Fresh results and cache hits share one path: file the raw result, copy it,
 * convert the copy, then complete. Results and faults pass through the process-wide outcome
 * watcher when one is set; cancels go straight to the listeners.
 */
#include "strandkit/task/InvokerBase.h"

#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/task/cache/ResultCopy.h"
#include "strandkit/utils/Utility.h"

namespace strandkit {

InvokerBase::InvokerBase(QObject* owner)
    : Task(owner) {}

InvokerBase::~InvokerBase() = default;

void InvokerBase::setResultConverter(ResultConverter converter) {
    m_resultConverter = std::move(converter);
    Q_EMIT resultConverterChanged();
}

void InvokerBase::setCache(CachePointer cache) {
    if (m_cache == cache)
        return;
    m_cache = std::move(cache);
    Q_EMIT cacheChanged();
}

void InvokerBase::setCacheId(const QString& globalId) {
    setCache(std::make_shared<GlobalTaskCache>(globalId));
}

void InvokerBase::setArguments(const QVariant& value) {
    m_arguments = value;
    Q_EMIT argumentsChanged();
}

void InvokerBase::clearCache() {
    if (m_cache)
        m_cache->clear();
}

// True means the run has already completed and its listeners may have run, so execute() must
// return without sending a call.
bool InvokerBase::isUseCache() {
    if (!m_cache)
        return false;
    const QString key = Utility::serialize(m_arguments);
    if (!m_cache->isCached(key))
        return false;
    completeWith(m_cache->getResult(key), key);
    return true;
}

void InvokerBase::signalComplete(const QVariant& raw) {
    completeWith(raw, m_cache ? Utility::serialize(m_arguments) : QString());
}

void InvokerBase::completeWith(const QVariant& raw, const QString& key) {
    QVariant delivered = raw;
    if (m_cache) {
        m_cache->saveCache(key, raw);
        // The filed object is never handed out, so nothing done to the delivered one
        // reaches a later hit.
        delivered = ResultCopy::of(raw);
    }
    // The converter runs inside deliver, so the watcher encloses both the conversion and the
    // listeners' reactions.
    const auto deliver = [this, delivered] {
        setResultObject(m_resultConverter ? m_resultConverter(delivered) : delivered);
        completeRun();
    };
    if (outcomeWatcher())
        outcomeWatcher()(this, raw, nullptr, deliver);
    else
        deliver();
}

void InvokerBase::signalCancel() {
    if (Task* next = chain(); next && !next->isCanceled())
        next->stop();
    // Set before the signal, so listeners already see the task as cancelled.
    setIsCanceled(true);
    Q_EMIT canceled(this);
}

void InvokerBase::signalFault(const Fault& fault) {
    const auto deliver = [this, fault] {
        setFaultObject(QVariant::fromValue(fault));
        Q_EMIT faulted(this, fault);
    };
    if (outcomeWatcher())
        outcomeWatcher()(this, QVariant(), &fault, deliver);
    else
        deliver();
}

InvokerBase::OutcomeWatcher& InvokerBase::outcomeWatcher() {
    static OutcomeWatcher watcher;
    return watcher;
}

void InvokerBase::setOutcomeWatcher(OutcomeWatcher watcher) {
    outcomeWatcher() = std::move(watcher);
}

namespace {
InvokerBase* g_sending = nullptr;
}

InvokerBase* InvokerBase::sending() {
    return g_sending;
}

// Remembers the previous sender so that scopes can nest: if A's operation executes B, sending()
// gives B until B's scope ends, then A again.
InvokerBase::SendingScope::SendingScope(InvokerBase* invoker)
    : m_outer(g_sending) {
    g_sending = invoker;
}

InvokerBase::SendingScope::~SendingScope() {
    g_sending = m_outer;
}

} // namespace strandkit
