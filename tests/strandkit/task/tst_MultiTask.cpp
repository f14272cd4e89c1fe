/*
 * Checks sequential and parallel task groups by scripting when their children answer and comparing
 * what is then reported, in order. Each table row becomes a GroupRun, which executes the group,
 * plays the steps against the children and leaves a log for runs() to compare. Group and children
 * write to the same log, so the order between them is checked too. The remaining tests build
 * groups by hand to look at counters, chains, parents, nesting and child lifetime. Children answer
 * only when told to, or inside their own execute, so nothing here waits.
 */
#include <QSignalSpy>
#include <QTest>

#include "TaskProbe.h"
#include "strandkit/task/ParalelTask.h"
#include "strandkit/task/SequenceTask.h"

using strandkit::MultiTask;
using strandkit::ParalelTask;
using strandkit::SequenceTask;
using strandkit::Task;

// Group runs written as steps: "A+" completes child A, "A!" faults it, "A-" makes it raise
// "cancel", "stop" stops the group and "exec" executes it again. A child named "A*"
// completes inside its own execute.
class GroupRun {
public:
    GroupRun(const QString& kind, const QStringList& children, bool continueOnFault) {
        if (kind == QLatin1String("sequence"))
            group = std::make_unique<SequenceTask>();
        else
            group = std::make_unique<ParalelTask>();
        // Taken by value because the star is cut off below: "A*" is logged and looked up as A.
        for (QString name : children) {
            const bool immediate = name.endsWith(QLatin1Char('*'));
            name.remove(QLatin1Char('*'));
            auto child = std::make_unique<ProbeTask>(name, &log);
            child->answersInExecute = immediate;
            group->addTask(child.get());
            // Stored before the move below empties child; owned then keeps the probe alive for the
            // whole run.
            probes.insert(name, child.get());
            owned.push_back(std::move(child));
        }
        group->setContinueOnFault(continueOnFault);
        // Watched before the first execute, which raises the group.connect that opens each
        // expected log.
        log.watch(group.get(), QStringLiteral("group"));
    }

    void run(const QString& steps) {
        // Every run starts with this execute, so an "exec" step is already the second one.
        group->execute();
        // Without SkipEmptyParts an empty script would give one empty step, which matches no probe
        // and fails the check below.
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("stop")) {
                group->stop();
            } else if (step == QLatin1String("exec")) {
                group->execute();
            } else {
                ProbeTask* child = probes.value(step.left(1));
                // QVERIFY2 returns from this function only, so after an unknown child the caller
                // still goes on to its own checks.
                QVERIFY2(child, qPrintable(step));
                const QChar action = step.at(1);
                if (action == QLatin1Char('+'))
                    child->finish();
                else if (action == QLatin1Char('!'))
                    child->fail();
                else
                    child->cancelItself();
            }
        }
    }

    // Declared first so that it is destroyed last, after the group and the probes that were given
    // its address.
    EventLog log;
    std::unique_ptr<MultiTask> group;
    QHash<QString, ProbeTask*> probes;
    std::vector<std::unique_ptr<ProbeTask>> owned;
};

class TestMultiTask : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Children log execute and stop, the group logs the rest. The suffix tells whose report ended
    // the group: "=rB" is the result of B, "=fB" its fault text.
    void runs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<bool>("continueOnFault");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");

        const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
        const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        // A row wrapped over two literals needs the space at the end of the first, or two entries
        // would run together.
        const auto log = [](const char* text) { return QString::fromLatin1(text).split(' '); };

        QTest::newRow("sequence runs children one after another")
            << "sequence" << ab << false << "A+ B+"
            << log("group.connect A.execute B.execute group.complete=rB");
        QTest::newRow("empty sequence only connects")
            << "sequence" << QStringList() << false << "" << log("group.connect");
        QTest::newRow("empty parallel only connects")
            << "parallel" << QStringList() << true << "" << log("group.connect");
        // The fault also stops B, which was never executed, and the group cancels before it
        // reports the fault.
        QTest::newRow("sequence stops at the first fault")
            << "sequence" << ab << false << "A!"
            << log("group.connect A.execute A.stop B.stop group.cancel group.fault=fA");
        QTest::newRow("sequence carries a middle fault on")
            << "sequence" << abc << true << "A+ B! C+"
            << log("group.connect A.execute B.execute C.execute group.complete=rC");
        // Carrying on needs a child still to come. B is the last one, so its fault ends the group
        // despite continueOnFault.
        QTest::newRow("sequence ends with the fault of its last child")
            << "sequence" << ab << true << "A+ B!"
            << log("group.connect A.execute B.execute A.stop B.stop group.cancel group.fault=fB");
        // A completes inside its execute, so B starts and the group completes before
        // group->execute() returns.
        QTest::newRow("sequence of children answered at once completes inside execute")
            << "sequence" << QStringList{QStringLiteral("A*"), QStringLiteral("B*")} << false << ""
            << log("group.connect A.execute B.execute group.complete=rB");
        QTest::newRow("parallel starts every child at once")
            << "parallel" << ab << false << "B+ A+"
            << log("group.connect A.execute B.execute group.complete=rA");
        // A fault counts as a report like a completion does. A gives the first of two and B the
        // second, so the group completes after having faulted.
        QTest::newRow("parallel fault, the other child completes later")
            << "parallel" << ab << false << "A! B+"
            << log("group.connect A.execute B.execute A.stop B.stop group.cancel group.fault=fA "
                   "group.complete=rB");
        // Only the first fault stops the children; the second adds just a cancel and a fault.
        QTest::newRow("parallel, every fault reports again")
            << "parallel" << ab << false << "A! B!"
            << log("group.connect A.execute B.execute A.stop B.stop group.cancel group.fault=fA "
                   "group.cancel group.fault=fB");
        QTest::newRow("parallel carried on, last child faults")
            << "parallel" << ab << true << "A+ B!"
            << log("group.connect A.execute B.execute A.stop B.stop group.cancel group.fault=fB");
        // The fault of B is the first of two reports and is passed over; the completion of A is
        // the second and ends the group with rA.
        QTest::newRow("parallel carried on, last child completes")
            << "parallel" << ab << true << "B! A+"
            << log("group.connect A.execute B.execute group.complete=rA");
        QTest::newRow("parallel with a child answered at once")
            << "parallel" << QStringList{QStringLiteral("A*"), QStringLiteral("B")} << false << "B+"
            << log("group.connect A.execute B.execute group.complete=rB");
        QTest::newRow("stop stops every child and cancels")
            << "sequence" << ab << false << "stop"
            << log("group.connect A.execute A.stop B.stop group.cancel");
        QTest::newRow("second stop only cancels again")
            << "parallel" << ab << false << "stop stop"
            << log("group.connect A.execute B.execute A.stop B.stop group.cancel group.cancel");
        // A stopped group still listens to its children: the two late completions bring the count
        // to two and complete it.
        QTest::newRow("stop leaves later reports counted")
            << "parallel" << ab << false << "stop A+ B+"
            << log("group.connect A.execute B.execute A.stop B.stop group.cancel "
                   "group.complete=rB");
        QTest::newRow("every child cancelled cancels the group")
            << "parallel" << ab << false << "A- B-"
            << log("group.connect A.execute B.execute group.cancel");
        // The cancel count survives exec. A's two cancels make two, the number of children, and
        // cancel the group; those of B make three and four and raise nothing.
        QTest::newRow("cancels are counted across runs, once")
            << "parallel" << ab << false << "A- exec A- B- B-"
            << log("group.connect A.execute B.execute group.connect A.execute B.execute "
                   "group.cancel");
        // exec sets the completion count back to zero, so A+ and B+ make two and complete the
        // group. The extra B+ makes three and is ignored.
        QTest::newRow("reports of an earlier run count in the new run")
            << "parallel" << ab << false << "A+ exec A+ B+ B+"
            << log("group.connect A.execute B.execute group.connect A.execute B.execute "
                   "group.complete=rB");
        // Reports are counted, not matched to children. After exec the first A+ makes one and
        // starts B, the second makes two and completes the group with rA before B has answered.
        QTest::newRow("sequence past its last child executes nothing more")
            << "sequence" << ab << false << "exec A+ A+ B+"
            << log("group.connect A.execute group.connect A.execute B.execute "
                   "group.complete=rA");
    }

    void runs() {
        QFETCH(QString, kind);
        QFETCH(QStringList, children);
        QFETCH(bool, continueOnFault);
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);

        GroupRun run(kind, children, continueOnFault);
        run.run(steps);
        QCOMPARE(run.log.entries, expected);
    }

    // A fault that was carried past counts as executed, hence three, and stays readable after the
    // group completes with the result of C.
    void carriedFaultStaysInFaultObject() {
        GroupRun run(QStringLiteral("sequence"), {"A", "B", "C"}, true);
        run.run(QStringLiteral("A+ B! C+"));
        QVERIFY(run.group->isComplete());
        QCOMPARE(run.group->resultObject().toString(), QStringLiteral("rC"));
        QCOMPARE(run.group->fault().faultString, QStringLiteral("fB"));
        QCOMPARE(run.group->executedCount(), 3u);
    }

    void reexecutionResetsExecutedCountButNotCancelCount() {
        GroupRun run(QStringLiteral("parallel"), {"A", "B"}, false);
        run.run(QStringLiteral("A- A+ exec"));
        QCOMPARE(run.group->executedCount(), 0u);
        QCOMPARE(run.group->cancelCount(), 1u);
        QVERIFY(!run.group->isComplete());
        QVERIFY(!run.group->isCanceled());
    }

    void childListenersRunBeforeTheGroupCounts() {
        EventLog log;
        SequenceTask sequence;
        ProbeTask a(QStringLiteral("A"), &log);
        ProbeTask b(QStringLiteral("B"), &log);
        // Must come before addTask: handlers run in connection order, and A.complete is expected
        // ahead of the B.execute that the group triggers on the same completion.
        log.watch(&a, QStringLiteral("A"));
        sequence.addTask(&a)->addTask(&b);
        log.watch(&sequence, QStringLiteral("seq"));
        sequence.execute();
        a.finish();
        b.finish();
        QCOMPARE(log.entries, QString::fromLatin1("seq.connect A.connect A.execute A.complete=rA "
                                                  "B.execute seq.complete=rB")
                                  .split(' '));
    }

    void layoutGroupEndsAtFirstFaultAndIgnoresCancels() {
        EventLog log;
        ParalelTask group;
        ProbeTask a(QStringLiteral("A"), &log);
        ProbeTask b(QStringLiteral("B"), &log);
        // Set to show that it does not last: once the group is initialized it reads false, so the
        // single fault below ends the run.
        group.setContinueOnFault(true);
        group.setTasks({&a, &b});
        group.initialized();
        QVERIFY(!group.continueOnFault());
        QCOMPARE(a.parentTask(), &group);
        log.watch(&group, QStringLiteral("group"));
        group.execute();
        // Two cancels would cancel a group of two filled through addTask. Here they are neither
        // counted nor logged.
        a.cancelItself();
        b.cancelItself();
        QCOMPARE(group.cancelCount(), 0u);
        a.fail();
        QCOMPARE(log.entries, QString::fromLatin1("group.connect A.execute B.execute A.stop B.stop "
                                                  "group.cancel group.fault=fA")
                                  .split(' '));
    }

    void childAddedAndConfiguredIsCountedOnce() {
        ParalelTask group;
        ProbeTask a(QStringLiteral("A"), nullptr);
        ProbeTask b(QStringLiteral("B"), nullptr);
        group.addTask(&a)->addTask(&b);
        // The children are already linked by addTask. If this linked them again, A alone would
        // count as two and complete the group before B answers.
        group.initialized();
        QSignalSpy completed(&group, &Task::completed);
        group.execute();
        a.finish();
        QCOMPARE(group.executedCount(), 1u);
        b.finish();
        QCOMPARE(group.executedCount(), 2u);
        QCOMPARE(completed.count(), 1);
    }

    void groupOfGroupsCancelsTwiceAtFirstStop() {
        ProbeTask a(QStringLiteral("A"), nullptr);
        ProbeTask b(QStringLiteral("B"), nullptr);
        SequenceTask first;
        SequenceTask second;
        first.addTask(&a);
        second.addTask(&b);
        ParalelTask outer;
        outer.addTask(&first)->addTask(&second);
        QSignalSpy canceled(&outer, &Task::canceled);
        outer.execute();
        // The stop cancels both inner groups, and these two cancels match outer's two children and
        // cancel it once. Its own stop then cancels it a second time.
        outer.stop();
        QCOMPARE(canceled.count(), 2);
        QCOMPARE(a.stopCount, 1);
        QCOMPARE(b.stopCount, 1);
    }

    // A child's chain runs after its completion unless that completion also completed the group. A
    // leaves B to go, so afterA runs; B is the last, so afterB is skipped and the group's own
    // chain runs.
    void chainRunsUnlessTheCompletionCompletedTheGroup() {
        ProbeTask a(QStringLiteral("A"), nullptr);
        ProbeTask b(QStringLiteral("B"), nullptr);
        ProbeTask afterA(QStringLiteral("afterA"), nullptr);
        ProbeTask afterB(QStringLiteral("afterB"), nullptr);
        ProbeTask afterGroup(QStringLiteral("afterGroup"), nullptr);
        a.setChain(&afterA);
        b.setChain(&afterB);
        SequenceTask sequence;
        sequence.addTask(&a)->addTask(&b);
        sequence.setChain(&afterGroup);
        sequence.execute();
        a.finish();
        QCOMPARE(afterA.executeCount, 1);
        b.finish();
        QCOMPARE(afterB.executeCount, 0);
        QCOMPARE(afterGroup.executeCount, 1);
    }

    // The stop reaches the chained task even though the sequence has not completed and the chain
    // was never executed.
    void stopStopsTheChain() {
        ProbeTask a(QStringLiteral("A"), nullptr);
        ProbeTask next(QStringLiteral("next"), nullptr);
        SequenceTask sequence;
        sequence.addTask(&a);
        sequence.setChain(&next);
        sequence.execute();
        sequence.stop();
        QCOMPARE(next.stopCount, 1);
    }

    void rootParentIsTheOutermostGroup() {
        ProbeTask leaf(QStringLiteral("leaf"), nullptr);
        SequenceTask inner;
        ParalelTask outer;
        inner.addTask(&leaf);
        outer.addTask(&inner);
        QCOMPARE(leaf.getRootParent(), &outer);
        QCOMPARE(inner.parentTask(), &outer);
        QVERIFY(outer.isRoot());
        QVERIFY(!leaf.isRoot());
    }

    void destroyedChildLeavesTheGroup() {
        SequenceTask sequence;
        auto a = std::make_unique<ProbeTask>(QStringLiteral("A"), nullptr);
        ProbeTask b(QStringLiteral("B"), nullptr);
        sequence.addTask(a.get())->addTask(&b);
        // The group shrinks to one child, so the completion of B alone is enough. Were A still
        // counted, the sequence would not complete.
        a.reset();
        QCOMPARE(sequence.tasks(), QList<Task*>{&b});
        QSignalSpy completed(&sequence, &Task::completed);
        sequence.execute();
        b.finish();
        QCOMPARE(completed.count(), 1);
    }

    void countersAreObservable() {
        ParalelTask group;
        ProbeTask a(QStringLiteral("A"), nullptr);
        group.addTask(&a);
        // The spy exists before execute, so a count of one shows that starting with the counter
        // already at zero raises no signal.
        QSignalSpy executed(&group, &MultiTask::executedCountChanged);
        QSignalSpy complete(&group, &Task::isCompleteChanged);
        group.execute();
        a.finish();
        QCOMPARE(executed.count(), 1);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(group.property("executedCount").toUInt(), 1u);
    }
};

QTEST_GUILESS_MAIN(TestMultiTask)
#include "tst_MultiTask.moc"
