#pragma once

#include "../notes/NotesTestApp.h"
#include "helper/viewerbase/CallFailure.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "view/halverns/clientmessage/ClientMessageCatalog.h"

// The client-mail and health-log screens against the stand-in: signed in, the screens of the
// area registered, the screens they open stood in for, and failed calls reported as in the
// app.
namespace mailtest {

using namespace notestest;

inline std::unique_ptr<GalleryTestApp> start(const QStringList& standIns = {"ClientRecord",
                                                                            "PetInfo"}) {
    auto app = std::make_unique<GalleryTestApp>();
    CallFailure::watchScreenCalls();
    ClientMessageCatalog::registerScreens();
    standIn(standIns);
    return app;
}

inline void stop(std::unique_ptr<GalleryTestApp>& app) {
    GalleryTestApp::closeAlerts();
    ScreenClock::reset();
    for (const QString& name : toolkit::ViewRegistry::names())
        toolkit::ViewRegistry::remove(name);
    app.reset();
}

// Pushes the screen by name over a kept-alive screen that reads what it hands back.
template <typename T>
T* openOver(GalleryTestApp& app, toolkit::View*& below, const QString& name,
            const QVariant& data = {}) {
    below = app.navigator()->pushView<toolkit::View>();
    below->setKeptAlive(true);
    auto* view = qobject_cast<T*>(app.navigator()->pushView(name, data));
    QCoreApplication::processEvents();
    return view;
}

inline void tapRow(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* row = list->rendererAt(index);
    QVERIFY(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
    QCoreApplication::processEvents();
}

// A field of each row shown.
inline QVariantList fieldOfRows(toolkit::ArrayCollection* rows, const QString& field) {
    QVariantList values;
    for (int i = 0; i < rows->length(); ++i)
        values << Record::from(rows->getItemAt(i)).value(field);
    return values;
}

} // namespace mailtest
