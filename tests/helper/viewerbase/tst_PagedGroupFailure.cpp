/*
 * Drives a paged list whose page is fetched by a group of two calls, and checks what the user is
 * told when that group fails, is stopped, or is replaced by a newer one. The calls finish only
 * when a test ends them, so each test sets the order of events itself.
 */
#include "helper/alert/Alert.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/ListView.h"
#include "toolkit/View.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

// A call the test ends by hand.
class HeldCall : public strandkit::Task {
public:
    using strandkit::Task::Task;
    // Starts the task and leaves it open, so the page stays busy until the test acts.
    void execute() override { initialize(); }
    void fail(const QString& text) {
        const Fault fault = Fault::make(QStringLiteral("Server.Error"), text);
        // Stored before the signal goes out, so that whoever hears it can already read the fault
        // from the task.
        setFaultObject(QVariant::fromValue(fault));
        Q_EMIT faulted(this, fault);
    }
};

} // namespace

// A page asked for by a group of calls: the group raises "cancel" and then "fault" when one of
// its calls fails. The fault is what the user hears about, and the busy state ends either way.
class TestPagedGroupFailure : public QObject {
    Q_OBJECT
    std::unique_ptr<toolkit::View> screen;
    PagedListController* paging = nullptr;
    QPointer<HeldCall> first;
    QPointer<strandkit::ParalelTask> group;

    QAbstractButton* retry() { return qobject_cast<QAbstractButton*>(paging->retryButton()); }

private slots:
    void init() {
        screen = std::make_unique<toolkit::View>();
        auto* list = new toolkit::ListView(screen.get());
        paging = new PagedListController(screen.get(), list);
        paging->setFailureText(QStringLiteral("Loading the links"));
        // Runs for each page asked and makes a new group, so first and group refer to the latest
        // request.
        paging->setPageTask([this](int, int) {
            group = new strandkit::ParalelTask;
            first = new HeldCall(group);
            group->addTask(first);
            group->addTask(new HeldCall(group));
            return static_cast<strandkit::Task*>(group.data());
        });
        screen->resize(320, 480);
        screen->show();
    }
    void cleanup() {
        // Closing one alert may bring up another; the limit keeps the loop from running on.
        for (int i = 0; i < 3 && Alert::alert; ++i)
            Alert::alert->close();
        // Takes the list and the paging controller with it, as both are its children.
        screen.reset();
    }

    void aFailingCallOfTheGroupIsReported() {
        paging->reload();
        QVERIFY(paging->isLoading());
        first->fail(QStringLiteral("the links service is down"));
        QCoreApplication::processEvents();
        QVERIFY(!paging->isLoading());
        QCOMPARE(paging->failedPage(), 1);
        QVERIFY(Alert::alert);
        QCOMPARE(Alert::alert->title(), QString("Error"));
        QVERIFY2(Alert::alert->text().contains("Loading the links"),
                 qPrintable(Alert::alert->text()));
        QVERIFY(Alert::alert->text().contains("the links service is down"));
        QVERIFY(retry()->isVisible());
    }

    void aGroupStoppedWithoutAFaultEndsQuietly() {
        paging->reload();
        group->stop();
        QCoreApplication::processEvents();
        QVERIFY(!paging->isLoading());
        QVERIFY(!Alert::alert);
        // Quiet, but not a dead end: the page can still be asked for again.
        QVERIFY(retry()->isVisible());
    }

    void aCancelOfASupersededPageChangesNothing() {
        paging->reload();
        const QPointer<strandkit::ParalelTask> old = group;
        paging->reload();
        QVERIFY(group != old);
        // The replaced group may already be deleted, which the QPointer shows as null.
        if (old)
            old->stop();
        QCoreApplication::processEvents();
        // The newer page is still out, so the old group's cancel must not end its busy state.
        QVERIFY(paging->isLoading());
        QVERIFY(!retry()->isVisible());
    }
};

QTEST_MAIN(TestPagedGroupFailure)
#include "tst_PagedGroupFailure.moc"
