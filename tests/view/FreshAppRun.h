#pragma once

#include "MemoryKeychain.h"
#include "StandinFixture.h"
#include "TelumaMobile.h"
#include "TemporaryStoreFolder.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/Alert.h"
#include "helper/wrapper/UserPermissionWrapper.h"
#include "model/ModelLocator.h"
#include "platform/net/NetworkAccess.h"
#include "platform/remoting/AmfChannel.h"
#include "strandkit/task/cache/GlobalTaskCache.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/ViewNavigator.h"
#include "view/configuration/HospitalListConfiguration.h"
#include "view/login/LoginView.h"

#include <QCoreApplication>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// The app as its run command starts it, against a fresh stand-in: empty stores and keychain,
// and no cookies, cached answers, permissions, session or channels left by an earlier test.
// The tests that sign in through the real widgets make one for each test function.
class FreshAppRun {
public:
    FreshAppRun() {
        MemoryKeychain::entries().clear();
        MemoryKeychain::install();
        NetworkAccess::clearCookies();
        NetworkAccess::setRequestTimeoutMs(0);
        strandkit::GlobalTaskCache::clearAll();
        UserPermissionWrapper::clearPermissions();
        ModelLocator::resetInstance();
        ServiceLocator::clearInstance();
        AmfChannel::resetAll();
        m_standin = std::make_unique<StandinFixture>();
        ModelLocator::getInstance()->applyDeploymentSettings();
    }
    ~FreshAppRun() {
        closeAlerts();
        app.reset();
        m_standin.reset();
        ServiceLocator::clearInstance();
        ModelLocator::resetInstance();
    }
    FreshAppRun(const FreshAppRun&) = delete;
    FreshAppRun& operator=(const FreshAppRun&) = delete;

    bool isRunning() const { return m_standin->isRunning(); }
    StandinServer& server() { return m_standin->server(); }

    // Makes and shows the app, and waits for its window.
    void start() {
        app = std::make_unique<TelumaMobile>();
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    }

    // A new run of the app over the same stores: the session model is made anew and restores
    // what they hold.
    void restart() {
        app.reset();
        ModelLocator::resetInstance();
        ServiceLocator::clearInstance();
        ModelLocator::getInstance()->applyDeploymentSettings();
        start();
    }

    LoginView* loginView() const { return qobject_cast<LoginView*>(app->nav1->activeView()); }

    // Until the first tab shows a screen other than the sign-in form.
    bool landedOnMenu() {
        return QTest::qWaitFor([this] { return app->nav1->activeView() && !loginView(); }, 20000);
    }

    static HospitalListConfiguration* waitForHospitalPopUp() {
        HospitalListConfiguration* popUp = nullptr;
        (void)QTest::qWaitFor(
            [&popUp] {
                for (toolkit::PopUp* open : toolkit::PopUpManager::openPopUps())
                    if ((popUp = qobject_cast<HospitalListConfiguration*>(open)))
                        return true;
                return false;
            },
            15000);
        return popUp;
    }

    // Until the stand-in has heard nothing new for `windowMs`, or `mostMs` went by.
    bool waitForQuiet(int windowMs = 300, int mostMs = 20000) {
        return QTest::qWaitFor(
            [this, windowMs] {
                const qsizetype before = server().requests().size();
                QTest::qWait(windowMs);
                return server().requests().size() == before;
            },
            mostMs);
    }

    // Taps a row of a list as a finger would, once it is drawn. A finger moves the list to
    // the row first, which ends any scroll position being put back after Back.
    static void tapRow(toolkit::ListView* list, int index) {
        QVERIFY(list);
        QWheelEvent touch(QPointF(list->viewport()->rect().center()),
                          list->viewport()->mapToGlobal(QPointF(list->viewport()->rect().center())),
                          QPoint(), QPoint(), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(list->viewport(), &touch);
        list->ensureIndexIsVisible(index);
        QCoreApplication::processEvents();
        QTRY_VERIFY(list->rendererAt(index));
        QWidget* row = list->rendererAt(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
        QCoreApplication::processEvents();
    }

    static void closeAlerts() {
        for (int i = 0; i < 10 && Alert::alert && Alert::alert->isOpen(); ++i) {
            Alert::alert->close();
            QCoreApplication::processEvents();
        }
    }

private:
    // Made first and gone last: the app and the session write to it until they end.
    TemporaryStoreFolder m_stores;
    std::unique_ptr<StandinFixture> m_standin;

public:
    std::unique_ptr<TelumaMobile> app;
};
