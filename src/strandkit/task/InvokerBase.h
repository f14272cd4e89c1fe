#pragma once

#include <functional>
#include <memory>

#include "strandkit/task/Task.h"
#include "strandkit/task/cache/ITaskCache.h"

namespace strandkit {

// A task that does the work of one call, with an optional result cache and converter.
//
// Results are filed in the cache as received, under the key of the arguments held when the
// result arrives. A cached result completes the next run with equal arguments inside
// execute(), without a call. The converter and the screen always receive a private copy of
// the filed result, so a converter that changes rows in place, appends or regroups gives the
// same outcome at every hit and never alters the filed result.
class InvokerBase : public Task {
    Q_OBJECT
    Q_PROPERTY(QVariant arguments READ arguments WRITE setArguments NOTIFY argumentsChanged)
    Q_PROPERTY(ResultConverter resultConverter READ resultConverter WRITE setResultConverter NOTIFY
                   resultConverterChanged)
    Q_PROPERTY(CachePointer cache READ cache WRITE setCache NOTIFY cacheChanged)

public:
    using ResultConverter = std::function<QVariant(const QVariant& raw)>;
    using CachePointer = std::shared_ptr<ITaskCache>;

    explicit InvokerBase(QObject* owner = nullptr);
    ~InvokerBase() override;

    // Shapes the raw result into resultObject; none by default.
    ResultConverter resultConverter() const { return m_resultConverter; }
    void setResultConverter(ResultConverter converter);
    CachePointer cache() const { return m_cache; }
    void setCache(CachePointer cache);
    // Shorthand for a GlobalTaskCache of that id, such as "logService.GetLogActivityByPage".
    void setCacheId(const QString& globalId);
    // The call's positional arguments (a QVariantList), or none.
    QVariant arguments() const { return m_arguments; }
    void setArguments(const QVariant& value);

    // Empties every entry of the cache's id, when a cache is set.
    void clearCache();

    // Sees the end of every invoker's run, around its delivery: `deliver` raises "complete"
    // (then the chain rule) or "fault" to the listeners and is called exactly once by the
    // watcher, which can then look at what the listeners did. `raw` is the answer before the
    // converter; `fault` is null for a completion. One watcher for the process; none at first.
    using OutcomeWatcher =
        std::function<void(InvokerBase* invoker, const QVariant& raw, const Fault* fault,
                           const std::function<void()>& deliver)>;
    static void setOutcomeWatcher(OutcomeWatcher watcher);

    // The invoker whose call is going out at this moment (inside its operation), or none:
    // lets what the call reaches learn who asked.
    static InvokerBase* sending();

Q_SIGNALS:
    void resultConverterChanged();
    void cacheChanged();
    void argumentsChanged();

protected:
    // Completes the run from the cache when it holds the arguments' key.
    bool isUseCache();
    // Files the raw result, sets resultObject, raises "complete", then the chain rule.
    void signalComplete(const QVariant& raw);
    // Stops the chain, marks the task cancelled and raises "cancel".
    void signalCancel();
    // Sets faultObject and raises "fault"; the cache, isComplete and the chain stay as they are.
    void signalFault(const Fault& fault);

    // Marks this invoker as the one sending for the scope's lifetime.
    class SendingScope {
    public:
        explicit SendingScope(InvokerBase* invoker);
        ~SendingScope();
        SendingScope(const SendingScope&) = delete;
        SendingScope& operator=(const SendingScope&) = delete;

    private:
        InvokerBase* m_outer;
    };

private:
    // key: that of the arguments held now (a hit passes the one it looked up).
    void completeWith(const QVariant& raw, const QString& key);
    static OutcomeWatcher& outcomeWatcher();

    ResultConverter m_resultConverter;
    std::shared_ptr<ITaskCache> m_cache;
    QVariant m_arguments;
};

} // namespace strandkit

Q_DECLARE_METATYPE(strandkit::InvokerBase::ResultConverter)
Q_DECLARE_METATYPE(strandkit::InvokerBase::CachePointer)
