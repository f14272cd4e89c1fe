// CTest cases: switchStartsEveryTabAfresh*8
#include "FreshAppRun.h"
#include "ScreenTourOpenings.h"
#include "TourSwitchChecks.h"
#include "gateway/AmfGateway.h"
#include "model/VetPortabilityHospital.h"
#include "platform/remoting/AsyncToken.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

// Every registered screen opened in each of the app's tabs over another screen, with its
// answers held back, then a hospital switch confirmed: every tab starts again at its first
// screen, no answer asked for at the hospital left reaches anything, and no call after the
// switch names that hospital.
class TestTourSwitch : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshAppRun> m_run;
    static constexpr double Riverside = 54;
    static constexpr double OakHill = 102;
    static constexpr int HeldAnswerMs = 700;

    ModelLocator* model() { return ModelLocator::getInstance(); }
    AmfGateway& gateway() { return AmfGateway::of(m_run->server()); }

    void settle() { (void)m_run->waitForQuiet(250); }

    static void closePopUps() {
        FreshAppRun::closeAlerts();
        for (toolkit::PopUp* open : toolkit::PopUpManager::openPopUps())
            open->close();
        QCoreApplication::processEvents();
    }

    int indexOfHospital(double id) {
        const QList<VetPortabilityHospital*> hospitals = model()->ALL_HOSPITAL();
        for (int i = 0; i < hospitals.size(); ++i)
            if (hospitals.at(i)->HospitalId() == id)
                return i;
        return -1;
    }

    // Chooses the hospital in the pop-up that is up and confirms it; `beforeConfirming` runs
    // just before the press.
    void confirmHospital(double id, const std::function<void()>& beforeConfirming = {}) {
        HospitalListConfiguration* popUp = FreshAppRun::waitForHospitalPopUp();
        QVERIFY(popUp);
        FreshAppRun::tapRow(popUp->list(), indexOfHospital(id));
        if (beforeConfirming)
            beforeConfirming();
        QTest::mouseClick(popUp->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
    }

    // Switch Hospital, as a screen's menu item asks for it.
    void switchTo(double id, const std::function<void()>& beforeConfirming = {}) {
        closePopUps();
        toolkit::View* view = m_run->app->activeNavigator()->activeView();
        QVERIFY(view);
        view->bubble(QStringLiteral("selectHospital"));
        confirmHospital(id, beforeConfirming);
    }

    // Until what the client has sent has reached the stand-in (it runs on this thread).
    void waitForSentRequests() { (void)m_run->waitForQuiet(100, 3000); }

    // Every token still out, wherever its service lives.
    static QList<QPointer<AsyncToken>> pendingTokens() {
        QList<QPointer<AsyncToken>> pending;
        QList<AsyncToken*> all = ServiceLocator::getInstance()->findChildren<AsyncToken*>();
        all += QCoreApplication::instance()->findChildren<AsyncToken*>();
        for (AsyncToken* token : std::as_const(all))
            if (token->isPending() && !pending.contains(token))
                pending.append(token);
        return pending;
    }

    // The operations of `tokens` that were not dropped.
    static QStringList stillLive(const QList<QPointer<AsyncToken>>& tokens) {
        QStringList live;
        for (const QPointer<AsyncToken>& token : tokens)
            if (token && !token->isDropped())
                live << token->operation();
        return live;
    }

    static QString nameAt(toolkit::ViewNavigator* navigator) {
        toolkit::View* view = navigator->activeView();
        return view ? QString::fromLatin1(view->metaObject()->className()) : QStringLiteral("none");
    }

    // Each tab holds one screen, its first, made anew since `before`.
    void verifyEveryTabAtItsFirstScreen(const QString& screen, const QString& when,
                                        const QList<QPointer<toolkit::View>>& before) {
        for (int tab = 0; tab < m_run->app->navigatorCount(); ++tab) {
            toolkit::ViewNavigator* navigator = m_run->app->navigatorAt(tab);
            QVERIFY2(navigator->length() == 1,
                     qPrintable(QStringLiteral("%1 %2: tab %3 holds %4 screens, %5 on top")
                                    .arg(screen, when)
                                    .arg(tab)
                                    .arg(navigator->length())
                                    .arg(nameAt(navigator))));
            QVERIFY2(!before.contains(navigator->activeView()),
                     qPrintable(QStringLiteral("%1 %2: tab %3 still shows the screen made at the "
                                               "hospital left")
                                    .arg(screen, when)
                                    .arg(tab)));
        }
    }

private slots:
    void initTestCase() {
        m_run = std::make_unique<FreshAppRun>();
        QVERIFY(m_run->isRunning());
        m_run->start();
        LoginView* login = m_run->loginView();
        QVERIFY(login);
        QTRY_COMPARE(login->currentState(), QStringLiteral("default"));
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("txtEmail")),
                         QStringLiteral("multi"));
        QTest::keyClicks(login->findChild<QLineEdit*>(QStringLiteral("txtPassword")),
                         QStringLiteral("multi1234"));
        QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("btnLogin")),
                          Qt::LeftButton);
        confirmHospital(Riverside);
        QVERIFY(m_run->landedOnMenu());
        QCOMPARE(model()->HOSPITAL_KEY(), Riverside);
        settle();
    }
    void cleanupTestCase() { m_run.reset(); }

    void init() {
        // Each screen opens at the hospital of the openings' sample rows.
        closePopUps();
        m_run->server().clearFaults();
        if (model()->HOSPITAL_KEY() != Riverside) {
            switchTo(Riverside);
            QTRY_COMPARE(model()->HOSPITAL_KEY(), Riverside);
        }
        settle();
        closePopUps();
        model()->setclientInfo(screentour::currentClient());
        model()->setpetInfo(screentour::currentPatient());
    }

    void switchStartsEveryTabAfresh_data() { screentour::addScreenRows(); }
    void switchStartsEveryTabAfresh() {
        QFETCH(QString, screen);
        const ScreenTourOpening opening = screentour::openingOf(screen);

        // The screen on top of another in every tab, its answers still out.
        m_run->server().injectFault(QStringLiteral("*"), StandinFault::delay(HeldAnswerMs));
        QList<QPointer<toolkit::View>> opened;
        for (int tab = 0; tab < m_run->app->navigatorCount(); ++tab) {
            m_run->app->setSelectedIndex(tab);
            toolkit::ViewNavigator* navigator = m_run->app->navigatorAt(tab);
            opened << navigator->activeView();
            opened << navigator->pushView<toolkit::View>();
            opened << navigator->pushView(screen, opening.data);
            QCoreApplication::processEvents();
        }
        closePopUps();
        QList<QPointer<AsyncToken>> outBefore;
        qsizetype callsBefore = 0;
        switchTo(OakHill, [&] {
            waitForSentRequests();
            outBefore = pendingTokens();
            callsBefore = gateway().calls().size();
        });
        QCOMPARE(model()->HOSPITAL_KEY(), OakHill);
        verifyEveryTabAtItsFirstScreen(screen, QStringLiteral("at the switch"), opened);
        QStringList live = stillLive(outBefore);
        QVERIFY2(live.isEmpty(), qPrintable(screen + ": calls sent before the switch still out: " +
                                            live.join(QStringLiteral(", "))));

        m_run->server().clearFaults();
        settle();
        closePopUps();
        verifyEveryTabAtItsFirstScreen(screen, QStringLiteral("once settled"), opened);
        live = stillLive(outBefore);
        QVERIFY2(live.isEmpty(), qPrintable(screen +
                                            ": answers to calls sent before the switch "
                                            "arrived: " +
                                            live.join(QStringLiteral(", "))));
        QStringList oldCalls;
        for (const GatewayCall& call : gateway().calls().mid(callsBefore))
            if (tourswitch::carriesHospital(call, Riverside))
                oldCalls << tourswitch::nameOf(call);
        QVERIFY2(oldCalls.isEmpty(),
                 qPrintable(screen + ": after the switch these calls name the hospital left: " +
                            oldCalls.join(QStringLiteral(", "))));
        QVERIFY2(!model()->clientInfo().isValid() && !model()->petInfo().isValid(),
                 qPrintable(screen + ": the client or patient of the hospital left stays current"));
    }
};

QTEST_MAIN(TestTourSwitch)
#include "tst_TourSwitch.moc"
