#include "helper/viewerbase/ConfirmedChange.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Toast.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QPointer>
#include <QTest>

#include <memory>

// What shows a confirmed change at once: the screen below follows it on Back, and a save
// that closes its screen says so in a notice that goes by itself.
class TestConfirmedChange : public QObject {
    Q_OBJECT

    std::unique_ptr<toolkit::ApplicationFrame> frame;
    toolkit::ViewNavigator* navigator = nullptr;
    int refreshes = 0;

    // A screen that counts how often it followed a change, kept alive or made anew.
    toolkit::View* pushFollowing(bool keptAlive) {
        return navigator->pushView([this, keptAlive] {
            auto* view = new toolkit::View;
            view->setKeptAlive(keptAlive);
            ConfirmedChange::followOnReturn(view, [this] { ++refreshes; });
            return view;
        });
    }

private slots:
    void init() {
        frame = std::make_unique<toolkit::ApplicationFrame>();
        navigator = frame->addNavigator(QStringLiteral("Tab"));
        frame->show();
        refreshes = 0;
    }
    void cleanup() { frame.reset(); }

    void theScreenBelowFollowsOnlyAConfirmedChange_data() {
        QTest::addColumn<bool>("keptAlive");
        QTest::newRow("kept alive") << true;
        QTest::newRow("made anew") << false;
    }
    void theScreenBelowFollowsOnlyAConfirmedChange() {
        QFETCH(bool, keptAlive);
        pushFollowing(keptAlive);
        QCOMPARE(refreshes, 0);
        navigator->pushView<toolkit::View>();
        navigator->popView();
        QCOMPARE(refreshes, 0);
        // Two screens up, the change travels down to it.
        navigator->pushView<toolkit::View>();
        toolkit::View* top = navigator->pushView<toolkit::View>();
        ConfirmedChange::note(top);
        navigator->popView();
        navigator->popView();
        QCOMPARE(refreshes, 1);
    }

    void aSaveThatClosesItsScreenSaysSoAndTheNoticeGoes() {
        navigator->pushView<toolkit::View>();
        toolkit::View* form = navigator->pushView<toolkit::View>();
        ConfirmedChange::closeSaying(form, QStringLiteral("Task saved"));
        QCOMPARE(navigator->length(), 1);
        QPointer<toolkit::Toast> notice = toolkit::Toast::current();
        QVERIFY(notice);
        QCOMPARE(notice->text(), QStringLiteral("Task saved"));
        QVERIFY(notice->isVisible());
        QVERIFY(frame->rect().contains(notice->geometry()));
        QTRY_VERIFY_WITH_TIMEOUT(!notice, toolkit::Toast::ShownMs + 2000);
    }

    void aScreenNoLongerInSightClosesNothing() {
        navigator->pushView<toolkit::View>();
        toolkit::View* form = navigator->pushView<toolkit::View>();
        navigator->pushView<toolkit::View>(); // covers it: it is gone
        ConfirmedChange::closeSaying(form, QStringLiteral("Task saved"));
        QCOMPARE(navigator->length(), 3);
    }
};

QTEST_MAIN(TestConfirmedChange)
#include "tst_ConfirmedChange.moc"
