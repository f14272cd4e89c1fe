#pragma once

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <type_traits>
#include <utility>

#include "platform/remoting/Fault.h"

namespace strandkit {

// One piece of asynchronous work. `execute` starts a run: it announces itself with
// `connected`, and ends with `completed` (resultObject set), `faulted` (faultObject set)
// or `canceled`. A task can be executed again at any time; every run starts afresh.
//
// Events are plain Qt signals delivered synchronously, in the order listeners subscribed,
// and re-entrantly: an event raised inside a handler is delivered before that handler
// returns. Every signal names the task that raised it as `source`.
//
// Subscribing: a second subscription of the same handler to the same event of the same task
// has no further effect. Subscribe through `subscribe` so that this holds:
//
//   // a member function of a QObject: unique by (signal, receiver, member)
//   diList->subscribe(&strandkit::Task::completed, this, &ClientListView::onListComplete);
//   diList->subscribe(&strandkit::Task::faulted, this, &ClientListView::onListFault);
//
//   // a lambda: unique by (signal, receiver, key); the key names the handler
//   diList->subscribe(&strandkit::Task::connected, this, "busy",
//                     [this](strandkit::Task*) { setBusy(true); });
//
// Plain QObject::connect works as well, but then the caller must pass Qt::UniqueConnection
// itself, and for a lambda nothing prevents a second connection. Subscriptions end with the
// receiver; `unsubscribe` ends a keyed one earlier.
class Task : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QVariant resultObject READ resultObject WRITE setResultObject NOTIFY resultObjectChanged)
    Q_PROPERTY(QVariant faultObject READ faultObject WRITE setFaultObject NOTIFY faultObjectChanged)
    Q_PROPERTY(bool isComplete READ isComplete WRITE setIsComplete NOTIFY isCompleteChanged)
    Q_PROPERTY(bool isCanceled READ isCanceled WRITE setIsCanceled NOTIFY isCanceledChanged)
    Q_PROPERTY(strandkit::Task* chain READ chain WRITE setChain NOTIFY chainChanged)
    // QObject::parent() and setParent() mean ownership; the task's holder has its own names.
    Q_PROPERTY(strandkit::Task* parent READ parentTask WRITE setParentTask NOTIFY parentChanged)

public:
    explicit Task(QObject* owner = nullptr);
    ~Task() override;

    QVariant resultObject() const { return m_resultObject; }
    void setResultObject(const QVariant& value);
    // A Fault (QVariant::fromValue) after a failed run; null while the run holds no fault.
    QVariant faultObject() const { return m_faultObject; }
    void setFaultObject(const QVariant& value);
    // faultObject as a Fault; an empty one when there is none.
    Fault fault() const { return m_faultObject.value<Fault>(); }
    bool isComplete() const { return m_isComplete; }
    void setIsComplete(bool value);
    bool isCanceled() const { return m_isCanceled; }
    void setIsCanceled(bool value);
    // Executed after this task completes, unless that completion just completed the holder.
    Task* chain() const { return m_chain; }
    void setChain(Task* value);
    // The group that holds this task; set by the group, never cleared.
    Task* parentTask() const { return m_parent; }
    void setParentTask(Task* value);

    // The outermost group above this task, or the task itself.
    Task* getRootParent() const;
    bool isRoot() const { return getRootParent() == this; }

    // Member-function subscription; a repeat of the same (signal, receiver, member) is ignored.
    // Returns false when the subscription already existed.
    template <typename Signal, typename Receiver, typename Member>
    requires std::is_member_function_pointer_v<Member>
    bool subscribe(Signal signal, const Receiver* receiver, Member member) {
        return bool(
            QObject::connect(this, signal, receiver, member,
                             Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection)));
    }

    // Keyed subscription of any callable; a repeat of the same (signal, receiver, key) is
    // ignored. The handler lives as long as the receiver (or this task when receiver is null).
    template <typename Signal, typename Handler>
    requires(!std::is_member_function_pointer_v<std::decay_t<Handler>>) bool subscribe(
        Signal signal, const QObject* receiver, const QString& key, Handler&& handler) {
        const int index = QMetaMethod::fromSignal(signal).methodIndex();
        const QObject* context = receiver ? receiver : this;
        if (hasKeyedSubscription(index, context, key))
            return false;
        rememberKeyedSubscription(index, context, key,
                                  QObject::connect(this, signal, context,
                                                   std::forward<Handler>(handler),
                                                   Qt::DirectConnection));
        return true;
    }
    template <typename Signal, typename Handler>
    requires(!std::is_member_function_pointer_v<std::decay_t<Handler>>) bool subscribe(
        Signal signal, const QObject* receiver, const char* key, Handler&& handler) {
        return subscribe(signal, receiver, QString::fromUtf8(key), std::forward<Handler>(handler));
    }

    // Ends a keyed subscription; false when there was none.
    template <typename Signal>
    bool unsubscribe(Signal signal, const QObject* receiver, const QString& key) {
        return dropKeyedSubscription(QMetaMethod::fromSignal(signal).methodIndex(),
                                     receiver ? receiver : this, key);
    }

public Q_SLOTS:
    // Starts a run. Does nothing here.
    virtual void execute();
    // Asks the task to stop. Does nothing here.
    virtual void stop();

Q_SIGNALS:
    // "connect": a run has started.
    void connected(strandkit::Task* source);
    // "complete": the run ended with resultObject set.
    void completed(strandkit::Task* source);
    // "fault": the run failed; faultObject holds the same record.
    void faulted(strandkit::Task* source, const Fault& fault);
    // "cancel": the task was stopped or its call was cancelled.
    void canceled(strandkit::Task* source);

    void resultObjectChanged();
    void faultObjectChanged();
    void isCompleteChanged();
    void isCanceledChanged();
    void chainChanged();
    void parentChanged();

protected:
    // First step of every run: clears the last run's outcome, then raises "connect".
    virtual void initialize();
    // Ends a run well: isComplete, "complete", then the chain, unless the holder has just
    // completed (or a handler deleted this task).
    void completeRun();

private:
    struct KeyedSubscription {
        int signalIndex;
        const QObject* receiver;
        QString key;
        QMetaObject::Connection connection;
    };
    bool hasKeyedSubscription(int signalIndex, const QObject* receiver, const QString& key);
    void rememberKeyedSubscription(int signalIndex, const QObject* receiver, const QString& key,
                                   QMetaObject::Connection connection);
    bool dropKeyedSubscription(int signalIndex, const QObject* receiver, const QString& key);

    QVariant m_resultObject;
    QVariant m_faultObject;
    bool m_isComplete = false;
    bool m_isCanceled = false;
    QPointer<Task> m_chain;
    QPointer<Task> m_parent;
    QList<KeyedSubscription> m_keyedSubscriptions;
};

} // namespace strandkit
