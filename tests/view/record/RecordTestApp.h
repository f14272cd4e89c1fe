#pragma once

#include "../FrameTestApp.h"
#include "OpenedScreens.h"
#include "StandinSession.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "helper/alert/LoaderMessage.h"
#include "helper/viewerbase/ScreenClock.h"
#include "model/HalvernsModel.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ListView.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewRegistry.h"
#include "vo/halverns/HalvernSettingDict.h"

#include <QTest>
#include <memory>

// The record screens' tests: a stand-in with its sample data, a signed-in member at hospital
// 54, the application window, and the addresses the URL opener was asked to open.
class RecordTestApp {
public:
    RecordTestApp() {
        fixture = std::make_unique<StandinSession>();
        toolkit::UrlOpener::setOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        app = std::make_unique<FrameTestApp>();
    }
    // The app with the screens' clock stopped at `now`; the clock runs again once the app is
    // gone, also after a test moved it.
    static std::unique_ptr<RecordTestApp> at(const QDateTime& now) {
        auto t = std::make_unique<RecordTestApp>();
        ScreenClock::setNow(now);
        t->m_stoppedClock = true;
        return t;
    }
    ~RecordTestApp() {
        FrameTestApp::close(app);
        fixture.reset();
        if (m_stoppedClock)
            ScreenClock::reset();
    }

    AmfGateway& gateway() { return AmfGateway::of(fixture->server()); }
    QList<GatewayCall> calls(const QString& operation) { return gateway().callsOf(operation); }
    bool waitForCalls(const QString& operation, int count = 1) {
        return QTest::qWaitFor([&] { return calls(operation).size() >= count; }, 10000);
    }
    // Answers one operation of a service class with `answer` from now on.
    void script(const QString& className, const QString& operation, AmfGateway::Handler answer) {
        gateway().addOperation(ServicesModule::sourceOf(className), operation, std::move(answer));
    }
    void scriptFault(const QString& className, const QString& operation, const QString& text) {
        script(className, operation, [text](const GatewayCall&) {
            return QVariant::fromValue(Fault::make(QStringLiteral("Server.Error"), text));
        });
    }
    static QVariant envelope(const QVariant& result, bool success = true,
                             const QString& message = QString(), int pageCount = 1) {
        Record reply;
        reply.set(QStringLiteral("IsSuccess"), success);
        reply.set(QStringLiteral("Result"), result);
        reply.set(QStringLiteral("PageCount"), pageCount);
        reply.set(QStringLiteral("RecordCount"), 0);
        reply.set(QStringLiteral("Message"), message);
        return QVariant::fromValue(reply);
    }
    static QVariant record(const QVariantMap& fields) {
        return QVariant::fromValue(Record::fromMap(fields));
    }
    // The hospital's weight unit setting.
    static void setWeightUnit(const QString& unit) {
        auto* dict = new HalvernSettingDict;
        Record row;
        row.set(QStringLiteral("Key"), HalvernSettingDict::HOSPITAL_WEIGHT_FORMAT);
        row.set(QStringLiteral("Id"), 1);
        row.set(QStringLiteral("Value"), unit);
        dict->buildFromServiceResult(QVariantList{QVariant::fromValue(row)});
        ModelLocator::getInstance()->HALVERN()->sethalvernsDict(dict);
    }

    template <typename T> T* open(const QVariantMap& data) {
        auto* view = app->navigator()->pushView<T>(QVariant::fromValue(Record::fromMap(data)));
        QCoreApplication::processEvents();
        return view;
    }

    // A registered screen by name, as the application opens it.
    template <typename T> T* openNamed(const QString& screen) {
        auto* view = qobject_cast<T*>(app->navigator()->pushView(screen));
        QCoreApplication::processEvents();
        return view;
    }

    std::unique_ptr<StandinSession> fixture;
    std::unique_ptr<FrameTestApp> app;
    QStringList opened;

private:
    bool m_stoppedClock = false;
};

// Stands in for the screens built elsewhere: each remembers what it was opened with.
inline QList<OpenedScreen>& opened = openedScreens();
inline void registerTargets(const QStringList& names) {
    opened.clear();
    for (const QString& name : names)
        ScreenStandIn::registerAs(name);
}

// Taps row `index` of a list, as a finger would.
inline void tapRow(toolkit::ListView* list, int index) {
    FrameTestApp::tapRow(list, index);
}
