#pragma once

#include "../../standin/MemberSignIn.h"
#include "../FrameTestApp.h"
#include "StandinFixture.h"
#include "StandinPaths.h"
#include "bussiness/ServiceLocator.h"
#include "helper/alert/LoaderMessage.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/net/NetworkAccess.h"
#include "platform/soap/WebService.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewRegistry.h"
#include "view/ScreenCatalog.h"

#include <QXmlStreamReader>
#include <memory>

// The bookmark screens' tests: the stand-in with its sample data, a signed-in member, the
// application window, and the addresses the URL opener was asked to open.
class VeDuzovTestApp {
public:
    VeDuzovTestApp() {
        ModelLocator::resetInstance();
        fixture = std::make_unique<StandinFixture>();
        NetworkAccess::clearCookies();
        ModelLocator* model = ModelLocator::getInstance();
        model->applyDeploymentSettings();
        model->setHOSPITAL_KEY(54);
        model->USER_DATA()->setMemberId(8);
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
        app.reset();
        FrameTestApp::flushDeletes();
        LoaderMessage::hide();
        toolkit::UrlOpener::setOpener({});
        for (const QString& name : toolkit::ViewRegistry::names())
            toolkit::ViewRegistry::remove(name);
        ServiceLocator::clearInstance();
        fixture.reset();
        ModelLocator::resetInstance();
    }

    // The argument texts of each call of an operation, oldest first.
    QList<QStringList> calls(const QString& operation) const {
        QList<QStringList> found;
        for (const StandinRequest& request :
             fixture->server().requestsTo(StandinPaths::VeDuzovService)) {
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
    bool waitForCalls(const QString& operation, int count = 1) const {
        return QTest::qWaitFor([&] { return calls(operation).size() >= count; }, 10000);
    }

    std::unique_ptr<StandinFixture> fixture;
    std::unique_ptr<FrameTestApp> app;
    QStringList opened;
    bool signedIn = false;
};
