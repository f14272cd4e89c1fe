#pragma once

#include "Screenshot.h"
#include "StandinSession.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "helper/SkinPictures.h"
#include "helper/alert/Alert.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "services/ServicesModule.h"
#include "toolkit/ApplicationEventReceiver.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Event.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"

#include <QPushButton>
#include <QTest>

#include <memory>

// A signed-in window on one tab against the in-process stand-in, for the record screens.
struct GalleryTestApp : toolkit::ApplicationEventReceiver {
    GalleryTestApp() {
        fixture = std::make_unique<StandinSession>();
        fixture->user()->setMemberId(8);
        SkinPictures::load();
        frame = std::make_unique<toolkit::ApplicationFrame>();
        frame->addNavigator(QStringLiteral("Records"));
        frame->setEventReceiver(this);
        frame->resize(480, 760);
        frame->show();
    }
    ~GalleryTestApp() override {
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fixture.reset();
    }

    void applicationEvent(toolkit::Event& event) override { received << event.type(); }

    toolkit::ViewNavigator* navigator() const { return frame->navigatorAt(0); }
    AmfGateway& gateway() { return AmfGateway::of(fixture->server()); }
    QList<GatewayCall> calls(const QString& operation) { return gateway().callsOf(operation); }
    // Answers one operation of a service class with `answer` from now on.
    void script(const QString& className, const QString& operation, AmfGateway::Handler answer) {
        gateway().addOperation(ServicesModule::sourceOf(className), operation, std::move(answer));
    }
    // Waits until the gateway has answered `count` calls of the operation and the answer is in.
    bool waitForCalls(const QString& operation, int count = 1) {
        const bool arrived =
            QTest::qWaitFor([&] { return calls(operation).size() >= count; }, 5000);
        QTest::qWait(50);
        return arrived;
    }
    static bool waitForAlert() {
        return QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 5000);
    }
    static void answerAlert(const char* button = "OK") {
        QVERIFY(Alert::alert);
        auto* pressed = Alert::alert->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Answers whatever alerts are left open, by their first button.
    static void closeAlerts() {
        for (int i = 0; Alert::alert && i < 10; ++i) {
            auto* button = Alert::alert->findChild<QPushButton*>();
            if (!button)
                break;
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }
    // After the push transition's slide has ended.
    void screenshot(const QString& name) {
        if (!Screenshot::enabled())
            return;
        QTest::qWait(600);
        Screenshot::save(frame.get(), name);
    }

    std::unique_ptr<StandinSession> fixture;
    std::unique_ptr<toolkit::ApplicationFrame> frame;
    QStringList received;
};
