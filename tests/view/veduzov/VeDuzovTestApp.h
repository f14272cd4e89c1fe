#pragma once

#include "../../standin/MemberSignIn.h"
#include "../FrameTestApp.h"
#include "StandinPaths.h"
#include "StandinSession.h"
#include "bussiness/ServiceLocator.h"
#include "gateway/AmfGateway.h"
#include "helper/alert/LoaderMessage.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/WebService.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"

#include <QApplication>
#include <QXmlStreamReader>
#include <memory>

// The bookmark screens' tests: the stand-in with its sample data, a signed-in member, the
// application window, and the addresses the URL opener was asked to open.
class VeDuzovTestApp {
public:
    VeDuzovTestApp() {
        // Signed in through the member pages below; the model holds no user name.
        fixture = std::make_unique<StandinSession>(QString());
        NetworkAccess::clearCookies();
        fixture->user()->setMemberId(8);
        signedIn = MemberSignIn::openSession(QStringLiteral("demo"), QStringLiteral("demo1234"));
        ServiceLocator::clearInstance();
        ServiceLocator::getInstance()->veDuzovService->LoadWSDL();
        ServiceLocator::getInstance()->veDuzovNotesWebService->LoadWSDL();
        // Faults a test injects are meant for the calls, not the service descriptions.
        signedIn =
            signedIn && QTest::qWaitFor(
                            [] {
                                ServiceLocator* services = ServiceLocator::getInstance();
                                return services->veDuzovService->wsVeDuzov->isReady() &&
                                       services->veDuzovNotesWebService->wsVeDuzov->isReady();
                            },
                            10000);
        ScreenCatalog::registerAll();
        toolkit::UrlOpener::setOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        app = std::make_unique<FrameTestApp>();
    }
    ~VeDuzovTestApp() {
        for (int i = 0; i < 5 && Alert::alert; ++i)
            Alert::alert->close();
        for (int i = 0; i < 5 && shownAlert(); ++i)
            shownAlert()->close();
        FrameTestApp::close(app);
        fixture.reset();
    }

    // A fresh app for one test function; the test fails where the member could not sign in.
    static void start(std::unique_ptr<VeDuzovTestApp>& t) {
        t = std::make_unique<VeDuzovTestApp>();
        QVERIFY(t->signedIn);
    }

    // The argument texts of each call of an operation of the bookmark store (or of the
    // service at `path`), oldest first.
    QList<QStringList> calls(const QString& operation,
                             const QString& path = StandinPaths::VeDuzovService) const {
        QList<QStringList> found;
        for (const StandinRequest& request : fixture->server().requestsTo(path)) {
            QXmlStreamReader reader(request.body);
            while (!reader.atEnd()) {
                reader.readNext();
                if (!reader.isStartElement() || reader.name() != operation)
                    continue;
                QStringList texts;
                while (reader.readNextStartElement())
                    texts.append(reader.readElementText());
                found << texts;
                break;
            }
        }
        return found;
    }
    bool waitForCalls(const QString& operation, int count = 1,
                      const QString& path = StandinPaths::VeDuzovService) const {
        return QTest::qWaitFor([&] { return calls(operation, path).size() >= count; }, 10000);
    }
    QList<QStringList> noteCalls(const QString& operation) const {
        return calls(operation, StandinPaths::NotesService);
    }
    // The remote-object calls (bookmark links).
    AmfGateway& gateway() const { return AmfGateway::of(fixture->server()); }
    QList<GatewayCall> linkCalls(const QString& operation) const {
        return gateway().callsOf(operation);
    }

    // Opens a screen by name over a plain first screen, which keeps what it hands back.
    toolkit::View* open(const QString& screen, const QVariant& data) {
        base = app->navigator()->pushView<toolkit::View>();
        base->setKeptAlive(true);
        toolkit::View* view = app->navigator()->pushView(screen, data);
        QCoreApplication::processEvents();
        return view;
    }
    // A screen over the active one is left, handing back `value`.
    void comeBackWith(const QVariant& value) {
        auto* above = app->navigator()->pushView<toolkit::View>();
        above->setReturnObject(value);
        app->navigator()->popView();
        QCoreApplication::processEvents();
    }
    // What the screen opened by open() handed back, once it was left.
    QVariant handedBack() const { return base ? base->returnedObject() : QVariant(); }
    bool isLeft(toolkit::View* view) const { return app->navigator()->activeView() != view; }
    // Chooses an entry of the active screen's view menu as a finger would.
    void chooseMenuItem(const QString& objectName) {
        FrameTestApp::chooseMenuItem(app->navigator(), objectName);
    }
    // The alert on screen, also one opened by the button of another (Alert::alert forgets it).
    static Alert* shownAlert() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            for (Alert* alert : widget->findChildren<Alert*>())
                if (alert->isVisible())
                    return alert;
        return nullptr;
    }
    static bool waitForAlert() {
        return QTest::qWaitFor([] { return !Alert::alert.isNull(); }, 10000);
    }

    std::unique_ptr<StandinSession> fixture;
    std::unique_ptr<FrameTestApp> app;
    QStringList opened;
    bool signedIn = false;
    QPointer<toolkit::View> base;
};
