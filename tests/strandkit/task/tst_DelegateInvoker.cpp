/*
 * Drives DelegateInvoker with tokens that the test ends by hand, so it decides when and how a run
 * finishes. A run goes from execute() through the operation functor to an AsyncToken, and the
 * token's result, fault or cancel comes back as the invoker's own signals, by way of the result
 * converter and, with a cache id set, the global cache. A cache hit skips the operation and
 * reports before execute() returns. Because the fake reports synchronously, most checks follow an
 * answer directly, without an event loop. The cache and the fake outlive a single test function,
 * so init() empties both first.
 */
#include <QSignalSpy>
#include <QTest>

#include "TaskProbe.h"
#include "platform/amf/Record.h"
#include "platform/remoting/AsyncToken.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "strandkit/task/SequenceTask.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "strandkit/utils/Utility.h"

using strandkit::DelegateInvoker;
using strandkit::GlobalTaskCache;
using strandkit::InvokerBase;
using strandkit::Task;

// Plays a service: every call gives a pending token that the test ends, as the transport
// would, and that is deleted later like the services' own tokens.
class FakeService : public QObject {
public:
    // Index n belongs to the call n of `calls`. The pointers are guarded, so a token deleted by
    // its invoker or by a deferred deletion reads as null, which
    // invokerGoneBeforeTheAnswerTakesItsCallAlong relies on.
    QList<QPointer<AsyncToken>> tokens;
    // The size tells how many runs reached the service; the cache tests read a hit from its not
    // growing.
    QList<QVariantList> calls;

    // The functor captures this fake, so an invoker holding it must not run after the fake is
    // gone. The calls it makes stay pending until the test ends them.
    DelegateInvoker::Operation operation(const QString& name) {
        return [this, name](const QVariantList& arguments) {
            calls.append(arguments);
            // The fake is the parent, so a token that is left unanswered and not taken along by
            // its invoker is freed with the fake at the latest.
            auto* token = new AsyncToken(name, arguments, this);
            tokens.append(token);
            return token;
        };
    }
    // applyResult() delivers before it returns, and the token is then looked up again for
    // deleteLater(). It therefore has to survive its own delivery, even when a listener deletes
    // the invoker there. The deletion itself waits for the event loop.
    void answer(int index, const QVariant& result) {
        tokens.at(index)->applyResult(result);
        tokens.at(index)->deleteLater();
    }
    // Ends the newest call; with several pending, answer() picks an older one. At least one call
    // must have been made, as an empty list would give index -1.
    void answerLast(const QVariant& result) { answer(int(tokens.size()) - 1, result); }
    void failLast(const QString& text) {
        tokens.last()->applyFault(Fault::make(QStringLiteral("Server.Processing"), text));
        tokens.last()->deleteLater();
    }
};

Record row(int id, const QString& name) {
    Record record(QStringLiteral("ClientVo"));
    record.set(QStringLiteral("Id"), id);
    record.set(QStringLiteral("Name"), name);
    return record;
}

// The common answer record with a list of rows.
QVariant listAnswer() {
    // Each call builds new records, so a test can compare a cached answer with a second
    // listAnswer() that no converter has touched.
    Record answer;
    answer.set(QStringLiteral("IsSuccess"), true);
    answer.set(QStringLiteral("Result"),
               QVariantList{QVariant::fromValue(row(1, QStringLiteral("Ann"))),
                            QVariant::fromValue(row(2, QStringLiteral("Bob")))});
    answer.set(QStringLiteral("PageCount"), 1);
    return QVariant::fromValue(answer);
}

QVariantList rowsOf(const QVariant& answer) {
    return Record::from(answer).value(QStringLiteral("Result")).toList();
}

// The fake is a member while the invokers are mostly locals of the test functions, so those
// invokers are destroyed before the service their operations point to.
class TestDelegateInvoker : public QObject {
    Q_OBJECT
    FakeService service;

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. The rows of cacheRules share
    // one cache id, so entries left by one row would turn the next row's misses into hits.
    // Emptying the lists restarts the indexes at 0 but deletes no token.
    void init() {
        GlobalTaskCache::clearAll();
        service.tokens.clear();
        service.calls.clear();
    }

    void callsTheOperationWithTheArgumentsAndCompletes() {
        EventLog log;
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.setArguments(QVariantList{54, QStringLiteral("smith")});
        invoker.execute();
        // The outer braces are the list of calls and the inner ones the arguments of the single
        // call: one call with 54 and "smith", not two calls.
        QCOMPARE(service.calls, (QList<QVariantList>{{54, QStringLiteral("smith")}}));
        service.answerLast(QStringLiteral("done"));
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.complete=done"}));
        QVERIFY(invoker.isComplete());
    }

    // The outcome watcher sees the raw answer (before the converter, also from the cache) or
    // the fault, and the listeners hear of the run only inside its delivery.
    void theOutcomeWatcherWrapsEveryDelivery() {
        QStringList seen;
        EventLog log;
        // The watcher is static and thus sees the runs of all invokers, not just this one. It
        // holds `seen` and `log` by reference, so it must be removed before they go out of scope.
        InvokerBase::setOutcomeWatcher([&](InvokerBase*, const QVariant& raw, const Fault* fault,
                                           const std::function<void()>& deliver) {
            // The fault pointer is null for a result, so it tells the two kinds of outcome apart.
            seen << (fault ? QStringLiteral("fault ") + fault->faultString
                           : QStringLiteral("raw ") + raw.toString());
            log.entries << QStringLiteral("before");
            // The listeners are told inside this call; a watcher that left it out would keep the
            // completion or fault from them.
            deliver();
            log.entries << QStringLiteral("after");
        });
        DelegateInvoker invoker(service.operation(QStringLiteral("Count")));
        invoker.setCacheId(QStringLiteral("countService.Count"));
        // Doubling makes the two stages distinguishable: the watcher must see 21 and the listeners
        // 42, for the live answer as well as for the cached one.
        invoker.setResultConverter([](const QVariant& raw) { return raw.toInt() * 2; });
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        service.answerLast(21);
        invoker.execute(); // from the cache
        // Other arguments make another cache key, so the third run misses the entry and leaves a
        // pending token for failLast() to end.
        invoker.setArguments(QVariantList{1});
        invoker.execute();
        service.failLast(QStringLiteral("Closed"));
        // Removed before the checks, because a failing QCOMPARE returns from the function at once
        // and would leave a watcher with dangling references to later tests.
        InvokerBase::setOutcomeWatcher({});
        QCOMPARE(seen, (QStringList{"raw 21", "raw 21", "fault Closed"}));
        // "di.connect" stands before "before" in each run: the start is announced outside the
        // watcher, and just the ending is wrapped by it.
        QCOMPARE(log.entries, (QStringList{"di.connect", "before", "di.complete=42", "after",
                                           "di.connect", "before", "di.complete=42", "after",
                                           "di.connect", "before", "di.fault=Closed", "after"}));
    }

    void withoutArgumentsTheOperationGetsAnEmptyList() {
        DelegateInvoker invoker(service.operation(QStringLiteral("GetAll")));
        invoker.execute();
        // The expected value is one call with an empty list, not an empty list of calls. An
        // invoker whose arguments were never set still hands its operation a list.
        QCOMPARE(service.calls, QList<QVariantList>{QVariantList()});
    }

    void faultEndsTheRunAndIsNotCached() {
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        invoker.setCacheId(QStringLiteral("clientService.GetClients"));
        QSignalSpy faulted(&invoker, &Task::faulted);
        invoker.execute();
        service.failLast(QStringLiteral("The hospital is closed."));
        QCOMPARE(faulted.count(), 1);
        // The fault is the signal's second argument; the invoker keeps the same fault afterwards
        // for fault().
        QCOMPARE(faulted.at(0).at(1).value<Fault>().faultString,
                 QStringLiteral("The hospital is closed."));
        QCOMPARE(invoker.fault().faultString, QStringLiteral("The hospital is closed."));
        QVERIFY(!invoker.isComplete());
        // Id and arguments are unchanged, so a filed fault would be a hit here and the count would
        // stay at 1.
        invoker.execute();
        QCOMPARE(service.calls.size(), 2);
    }

    void converterShapesTheResult() {
        DelegateInvoker invoker(service.operation(QStringLiteral("GetCount")));
        invoker.setResultConverter([](const QVariant& raw) { return raw.toInt() * 2; });
        invoker.execute();
        service.answerLast(21);
        QCOMPARE(invoker.resultObject().toInt(), 42);
    }

    // The columns are QVariant rather than QVariantList so that a row can tell "never set" (an
    // invalid variant) from an empty list. `shared` says whether the second invoker must find the
    // first one's entry.
    void cacheRules_data() {
        QTest::addColumn<QVariant>("firstArguments");
        QTest::addColumn<QVariant>("secondArguments");
        QTest::addColumn<bool>("shared");
        const QVariant none;
        Record paging;
        paging.set(QStringLiteral("PageNo"), 1);
        paging.set(QStringLiteral("PageSize"), 10);
        // A different object with the same fields: sharing an entry with `paging` shows that the
        // key comes from the contents and not from the object's identity.
        Record samePaging = paging.shallowCopy();
        Record nextPage = paging.shallowCopy();
        nextPage.set(QStringLiteral("PageNo"), 2);
        QTest::newRow("no arguments share one entry") << none << none << true;
        QTest::newRow("equal lists share one entry")
            << QVariant(QVariantList{54, QStringLiteral("a")})
            << QVariant(QVariantList{54, QStringLiteral("a")}) << true;
        QTest::newRow("equal records share one entry")
            << QVariant(QVariantList{54, QVariant::fromValue(paging)})
            << QVariant(QVariantList{54, QVariant::fromValue(samePaging)}) << true;
        QTest::newRow("another page is another entry")
            << QVariant(QVariantList{54, QVariant::fromValue(paging)})
            << QVariant(QVariantList{54, QVariant::fromValue(nextPage)}) << false;
        QTest::newRow("another hospital is another entry")
            << QVariant(QVariantList{54}) << QVariant(QVariantList{55}) << false;
        // The operation would receive an empty list in both cases, yet the keys differ, because
        // the key is made from the arguments as they were set.
        QTest::newRow("no arguments differ from an empty list")
            << none << QVariant(QVariantList()) << false;
    }

    // Different operations under one id: the id, not the operation, separates entries.
    void cacheRules() {
        QFETCH(QVariant, firstArguments);
        QFETCH(QVariant, secondArguments);
        QFETCH(bool, shared);
        const QString id = QStringLiteral("dailyOverviewServices.GetDailyAppointmentForSMS");
        DelegateInvoker first(service.operation(QStringLiteral("First")));
        first.setCacheId(id);
        first.setArguments(firstArguments);
        first.execute();
        service.answerLast(QStringLiteral("first answer"));

        DelegateInvoker second(service.operation(QStringLiteral("Second")));
        second.setCacheId(id);
        second.setArguments(secondArguments);
        // The spy has to be in place before execute(), since a hit emits completed inside it.
        QSignalSpy completed(&second, &Task::completed);
        second.execute();
        // When the entry is shared, the second operation is not called and the completion is
        // already there: 1 call, 1 signal. Otherwise its call is still pending: 2 calls, 0
        // signals.
        QCOMPARE(service.calls.size(), shared ? 1 : 2);
        QCOMPARE(completed.count(), shared ? 1 : 0);
        if (shared)
            QCOMPARE(second.resultObject().toString(), QStringLiteral("first answer"));
    }

    void hitCompletesInsideExecuteAndLeavesTheEntry() {
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        invoker.setCacheId(QStringLiteral("clientService.GetClients"));
        invoker.setArguments(QVariantList{54});
        // Counts converter runs. It ends at 2, one for the live answer and one for the hit, so the
        // cache holds the unconverted answer and converts anew.
        int converted = 0;
        invoker.setResultConverter([&](const QVariant& raw) {
            ++converted;
            return raw;
        });
        invoker.execute();
        const QVariant answer = listAnswer();
        service.answerLast(answer);

        EventLog log;
        // Watched from here on, so the log holds the entries of the hit alone: one connect and one
        // complete.
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        QCOMPARE(log.entries.size(), 2);
        QCOMPARE(log.entries.first(), QStringLiteral("di.connect"));
        QVERIFY(log.entries.last().startsWith(QStringLiteral("di.complete")));
        QCOMPARE(converted, 2);
        QCOMPARE(service.calls.size(), 1);
        GlobalTaskCache cache(QStringLiteral("clientService.GetClients"));
        // The key is the serialized argument list, so a test can look up an entry without going
        // through an invoker.
        const QString key = strandkit::Utility::serialize(QVariantList{54});
        QVERIFY(cache.isCached(key));
        // The entry is the object received.
        QVERIFY(Record::from(cache.getResult(key)).isSameObject(Record::from(answer)));
    }

    // The kinds differ in what they do to their input: 0 and 1 change it and return it, 2 leaves
    // it alone and builds something else. The first two would spoil the entry if the converter
    // were handed the filed object itself.
    void convertersGiveTheSameOutcomeAtEveryHit_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("changes rows in place") << 0;
        QTest::newRow("appends rows") << 1;
        QTest::newRow("regroups into a new value") << 2;
    }

    void convertersGiveTheSameOutcomeAtEveryHit() {
        QFETCH(int, kind);
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        invoker.setCacheId(QStringLiteral("clientService.GetClients"));
        invoker.setResultConverter([kind](const QVariant& raw) -> QVariant {
            Record answer = Record::from(raw);
            QVariantList rows = answer.value(QStringLiteral("Result")).toList();
            if (kind == 0) {
                // Records are handles to shared objects, so setting Name here reaches the row
                // inside `raw`. "Ann" becomes "Ann!" in the first outcome; if the change leaked
                // into the cache, the next hit would give "Ann!!".
                for (const QVariant& item : rows) {
                    Record row = Record::from(item);
                    row.set(QStringLiteral("Name"),
                            row.value(QStringLiteral("Name")).toString() + QStringLiteral("!"));
                }
                return raw;
            }
            if (kind == 1) {
                // The list read from the record is a copy of its own, so it must be set back to
                // have an effect. Two rows become three; a leak into the cache would give four at
                // the next hit.
                rows.append(QVariant::fromValue(row(0, QStringLiteral("header"))));
                answer.set(QStringLiteral("Result"), rows);
                return raw;
            }
            QVariantMap byName;
            for (const QVariant& item : rows)
                byName.insert(Record::from(item).value(QStringLiteral("Name")).toString(), item);
            return byName;
        });
        invoker.execute();
        service.answerLast(listAnswer());
        // Kept as text, because a kept record could itself be changed by a later run and would
        // then compare equal to its own altered contents.
        const QString firstOutcome = strandkit::Utility::serialize(invoker.resultObject());
        // Several hits in a row, so that a change which piles up from run to run would show.
        for (int hit = 0; hit < 3; ++hit) {
            invoker.execute();
            QCOMPARE(strandkit::Utility::serialize(invoker.resultObject()), firstOutcome);
        }
        QCOMPARE(service.calls.size(), 1);
        // The filed result is still the one received.
        GlobalTaskCache cache(QStringLiteral("clientService.GetClients"));
        // No arguments were set on this invoker, so the key is that of an invalid variant and not
        // that of an empty list.
        const QVariant filed = cache.getResult(strandkit::Utility::serialize(QVariant()));
        QCOMPARE(strandkit::Utility::serialize(filed), strandkit::Utility::serialize(listAnswer()));
        QCOMPARE(rowsOf(filed).size(), 2);
    }

    // An invalid variant as answer completes the run normally, but the next run asks the service
    // again. An operation without a result therefore gains nothing from a cache id.
    void noneResultIsFiledButNeverAHit() {
        DelegateInvoker invoker(service.operation(QStringLiteral("GetNothing")));
        invoker.setCacheId(QStringLiteral("nothingService.GetNothing"));
        invoker.execute();
        service.answerLast(QVariant());
        QVERIFY(invoker.isComplete());
        invoker.execute();
        QCOMPARE(service.calls.size(), 2);
    }

    // Covers both ways to empty one id, the static call and the invoker's own. Answer 1 is filed
    // and cleared, so run two asks again; its answer 2 serves run three with the count still at 2;
    // after clearCache() run four asks and makes it 3.
    void clearingTheIdSendsTheNextRunToTheServer() {
        const QString id = QStringLiteral("logService.GetLogActivityByPage");
        DelegateInvoker invoker(service.operation(QStringLiteral("GetLog")));
        invoker.setCacheId(id);
        invoker.execute();
        service.answerLast(1);
        GlobalTaskCache::clearCache(id);
        invoker.execute();
        QCOMPARE(service.calls.size(), 2);
        service.answerLast(2);
        invoker.execute();
        QCOMPARE(service.calls.size(), 2);
        QCOMPARE(invoker.resultObject().toInt(), 2);
        invoker.clearCache();
        invoker.execute();
        QCOMPARE(service.calls.size(), 3);
    }

    void clearAllEmptiesEveryId() {
        DelegateInvoker first(service.operation(QStringLiteral("A")));
        first.setCacheId(QStringLiteral("a.A"));
        DelegateInvoker second(service.operation(QStringLiteral("B")));
        second.setCacheId(QStringLiteral("b.B"));
        first.execute();
        service.answerLast(1);
        second.execute();
        service.answerLast(2);
        GlobalTaskCache::clearAll();
        first.execute();
        second.execute();
        // Two calls filled the two ids and two more follow clearAll(); a surviving entry under
        // either id would leave the count at 3.
        QCOMPARE(service.calls.size(), 4);
    }

    // The key is made when the answer arrives, not when the call is sent. The call goes out with
    // {1}, the arguments become {2} while it is pending, and "page one" is then found under {2}
    // and not under {1}. Whoever changes the arguments during a call decides where its answer is
    // filed.
    void resultIsFiledUnderTheArgumentsHeldWhenItArrives() {
        DelegateInvoker invoker(service.operation(QStringLiteral("GetPage")));
        invoker.setCacheId(QStringLiteral("pageService.GetPage"));
        invoker.setArguments(QVariantList{1});
        invoker.execute();
        invoker.setArguments(QVariantList{2});
        service.answerLast(QStringLiteral("page one"));
        GlobalTaskCache cache(QStringLiteral("pageService.GetPage"));
        QVERIFY(!cache.isCached(strandkit::Utility::serialize(QVariantList{1})));
        QCOMPARE(cache.getResult(strandkit::Utility::serialize(QVariantList{2})).toString(),
                 QStringLiteral("page one"));
    }

    // stop() neither cancels the token nor detaches from it: the invoker is not marked canceled,
    // and the late answer still completes the run.
    void stopWithdrawsNothing() {
        EventLog log;
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        invoker.stop();
        QVERIFY(!invoker.isCanceled());
        service.answerLast(QStringLiteral("late"));
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.complete=late"}));
    }

    // A second execute() does not replace the first. Both calls stay connected and report in the
    // order of their answers, so the older call, answered last, reports last. Holders that want
    // just the newest use dropCallsUpTo().
    void earlierPendingCallReportsToTheSameInvoker() {
        EventLog log;
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        invoker.execute();
        service.answer(1, QStringLiteral("second"));
        service.answer(0, QStringLiteral("first"));
        QCOMPARE(log.entries, (QStringList{"di.connect", "di.connect", "di.complete=second",
                                           "di.complete=first"}));
    }

    // What the calls a holder dropped report (a result, a fault or a cancel) reaches nobody;
    // a call sent after them reports as ever.
    void droppedCallsReportNothing_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("result") << QStringLiteral("result");
        QTest::newRow("fault") << QStringLiteral("fault");
        QTest::newRow("cancel") << QStringLiteral("cancel");
    }
    void droppedCallsReportNothing() {
        QFETCH(QString, end);
        EventLog log;
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        log.watch(&invoker, QStringLiteral("di"));
        // Call numbers start at 1, and 0 means that nothing was sent yet. Call number n is thus
        // token n - 1 of the fake.
        QCOMPARE(invoker.lastCallNumber(), quint64(0));
        invoker.execute();
        invoker.execute();
        const quint64 second = invoker.lastCallNumber();
        QCOMPARE(second, quint64(2));
        invoker.execute();
        // The bound is inclusive: calls 1 and 2 are dropped, while call 3, already sent, keeps
        // reporting.
        invoker.dropCallsUpTo(second);
        // The live call is answered first, so that a report from a dropped one would come after it
        // and could overwrite its result or set the canceled state checked below.
        service.answer(2, QStringLiteral("third"));
        for (int i : {1, 0}) {
            if (end == QLatin1String("result"))
                service.answer(i, QStringLiteral("old"));
            else if (end == QLatin1String("fault"))
                service.tokens.at(i)->applyFault(
                    Fault::make(QStringLiteral("Server.Processing"), QStringLiteral("old")));
            else
                service.tokens.at(i)->cancel();
        }
        QCOMPARE(log.entries,
                 (QStringList{"di.connect", "di.connect", "di.connect", "di.complete=third"}));
        QVERIFY(!invoker.isCanceled());
        QCOMPARE(invoker.resultObject().toString(), QStringLiteral("third"));
    }

    void cancelledTokenEndsTheRunWithCancel() {
        EventLog log;
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        ProbeTask next(QStringLiteral("next"), &log);
        invoker.setChain(&next);
        log.watch(&invoker, QStringLiteral("di"));
        invoker.execute();
        service.tokens.last()->cancel();
        // The chained task is stopped, not executed, and this happens before the invoker's own
        // cancel is reported.
        QCOMPARE(log.entries, (QStringList{"di.connect", "next.stop", "di.cancel"}));
        QVERIFY(invoker.isCanceled());
    }

    // The cancel of a single child passes up to its group within the same call, with no event loop
    // in between.
    void cancelledCallEndsItsGroup() {
        strandkit::ParalelTask group;
        DelegateInvoker invoker(service.operation(QStringLiteral("GetClients")));
        group.addTask(&invoker);
        QSignalSpy canceled(&group, &Task::canceled);
        group.execute();
        service.tokens.last()->cancel();
        QCOMPARE(canceled.count(), 1);
    }

    // The result is applied before the invoker has seen the token, so there is no later signal to
    // wait for; the invoker has to notice that the token has already ended. The deferred deletion
    // leaves the returned pointer valid for the rest of execute().
    void tokenEndedBeforeItIsReturnedStillReports() {
        DelegateInvoker invoker([this](const QVariantList&) {
            auto* token = new AsyncToken(QStringLiteral("Now"), {}, &service);
            token->applyResult(QStringLiteral("at once"));
            token->deleteLater();
            return token;
        });
        QSignalSpy completed(&invoker, &Task::completed);
        invoker.execute();
        QCOMPARE(completed.count(), 1);
        QCOMPARE(invoker.resultObject().toString(), QStringLiteral("at once"));
    }

    // An invoker that goes before the answer takes its call along (the token's service drops
    // the exchange); a call that ended is left to its service.
    void invokerGoneBeforeTheAnswerTakesItsCallAlong() {
        // Held by a smart pointer so that the test chooses the moment of destruction. By then call
        // 0 is answered and deleted, call 1 is answered but still there, and call 2 is pending.
        auto invoker = std::make_unique<DelegateInvoker>(service.operation(QStringLiteral("Get")));
        invoker->execute();
        invoker->execute();
        service.answer(0, 1);
        // Lets the deferred deletion of token 0 happen while the invoker lives, so the invoker's
        // destructor meets a call whose token is already gone.
        QTest::qWait(0);
        invoker->execute();
        const QPointer<AsyncToken> answered = service.tokens.at(1);
        answered->applyResult(2);
        invoker.reset();
        // The pending token is gone at once, not at the next turn of the event loop, while the
        // ended one is untouched.
        QVERIFY(!service.tokens.at(2));
        QVERIFY(answered);
        // This token was ended without answer(), so its deletion has to be requested here.
        answered->deleteLater();
    }

    // The listener deletes the invoker while it is still emitting completed. The invoker must not
    // touch its members after that, which is also why the chained task is not started.
    void handlerMayDeleteTheInvoker() {
        auto* invoker = new DelegateInvoker(service.operation(QStringLiteral("Get")));
        ProbeTask next(QStringLiteral("next"), nullptr);
        invoker->setChain(&next);
        QObject screen;
        invoker->subscribe(&Task::completed, &screen, "close", [](Task* source) { delete source; });
        invoker->execute();
        service.answerLast(1);
        QCOMPARE(next.executeCount, 0);
    }

    void misconfiguredInvokerFaults_data() {
        QTest::addColumn<bool>("withOperation");
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<bool>("nullToken");
        QTest::newRow("no operation") << false << QVariant() << false;
        // A bare number is not wrapped into a list of one; it counts as a wrong configuration.
        QTest::newRow("arguments not a list") << true << QVariant(54) << false;
        QTest::newRow("no token") << true << QVariant() << true;
    }

    // Each misconfiguration must end as an ordinary fault with a text, raised inside execute(), so
    // listeners need no separate error path.
    void misconfiguredInvokerFaults() {
        QFETCH(bool, withOperation);
        QFETCH(QVariant, arguments);
        QFETCH(bool, nullToken);
        DelegateInvoker invoker;
        if (withOperation)
            invoker.setOperation(
                nullToken ? DelegateInvoker::Operation([](const QVariantList&) { return nullptr; })
                          : service.operation(QStringLiteral("Get")));
        invoker.setArguments(arguments);
        QSignalSpy faulted(&invoker, &Task::faulted);
        invoker.execute();
        QCOMPARE(faulted.count(), 1);
        QVERIFY(!invoker.fault().faultString.isEmpty());
        // For arguments that are not a list this shows that the check comes before the operation
        // is called. The operation giving no token does not record its calls, so that row proves
        // nothing here.
        QVERIFY(service.calls.isEmpty());
    }

    void configurationIsObservableByName() {
        DelegateInvoker invoker;
        QSignalSpy argumentsChanged(&invoker, &strandkit::InvokerBase::argumentsChanged);
        QSignalSpy cacheChanged(&invoker, &strandkit::InvokerBase::cacheChanged);
        // setProperty() returns true just for a property declared on the class; an unknown name
        // would become a dynamic property and return false.
        QVERIFY(invoker.setProperty("arguments", QVariantList{54}));
        auto cache = std::make_shared<GlobalTaskCache>(QStringLiteral("a.B"));
        QVERIFY(invoker.setProperty("cache",
                                    QVariant::fromValue<DelegateInvoker::CachePointer>(cache)));
        QVERIFY(invoker.setProperty("operation",
                                    QVariant::fromValue(service.operation(QStringLiteral("Get")))));
        QCOMPARE(argumentsChanged.count(), 1);
        QCOMPARE(cacheChanged.count(), 1);
        // Compares the shared pointers, so it is the very cache object that was set and not an
        // equal one.
        QCOMPARE(invoker.property("cache").value<DelegateInvoker::CachePointer>(), cache);
        // Shows that the values set by name are the ones a run uses: 54 reaches the operation.
        invoker.execute();
        QCOMPARE(service.calls, QList<QVariantList>{QVariantList{54}});
    }

    void cachedChildCompletesItsSequenceInsideExecute() {
        DelegateInvoker info(service.operation(QStringLiteral("GetHospitalInformation")));
        DelegateInvoker counts(service.operation(QStringLiteral("GetDashboardInfoStats")));
        info.setCacheId(QStringLiteral("siteToolService.GetHospitalInformation"));
        counts.setCacheId(QStringLiteral("siteToolService.GetDashboardInfoStats"));
        strandkit::SequenceTask sequence;
        sequence.addTask(&info)->addTask(&counts);
        sequence.execute();
        // The sequence starts its second child when the first one ends, so the two answerLast()
        // calls reach different tokens.
        service.answerLast(QStringLiteral("info"));
        service.answerLast(QStringLiteral("counts"));
        QVERIFY(sequence.isComplete());

        // Created after the first run, so it counts the cached run alone. Both children hit there,
        // and the sequence passes through them and completes before execute() returns.
        QSignalSpy completed(&sequence, &Task::completed);
        sequence.execute();
        QCOMPARE(completed.count(), 1);
        // The sequence takes over the result of its last child.
        QCOMPARE(sequence.resultObject().toString(), QStringLiteral("counts"));
        QCOMPARE(service.calls.size(), 2);
    }
};

// Provides a QCoreApplication without a GUI; its event handling is what carries out the deferred
// token deletions.
QTEST_GUILESS_MAIN(TestDelegateInvoker)
#include "tst_DelegateInvoker.moc"
