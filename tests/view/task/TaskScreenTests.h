#pragma once

#include "../record/GalleryTestApp.h"
#include "OpenedScreens.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "view/ScreenCatalog.h"

#include <QPushButton>

#include <initializer_list>
#include <memory>

// What the task and event screen tests share: a signed-in window on 31 December 2026 at 8:15
// with stand-ins for the screens named, and taps on buttons found by name.
namespace taskscreens {

inline QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

inline std::unique_ptr<GalleryTestApp> start(std::initializer_list<const char*> standIns) {
    ScreenClock::setNow(QDateTime(QDate(2026, 12, 31), QTime(8, 15)));
    auto app = std::make_unique<GalleryTestApp>();
    ScreenCatalog::registerAll();
    openedScreens().clear();
    for (const char* name : standIns)
        ScreenStandIn::registerAs(QString::fromLatin1(name));
    return app;
}

inline void stop(std::unique_ptr<GalleryTestApp>& app) {
    GalleryTestApp::closeAlerts();
    app.reset();
    ScreenCatalog::registerAll();
    ScreenClock::setNow({});
}

inline void click(QWidget* view, const char* name) {
    auto* button = view->findChild<QAbstractButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

} // namespace taskscreens
