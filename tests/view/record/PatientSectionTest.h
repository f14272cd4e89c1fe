#pragma once

#include "GalleryTestApp.h"
#include "OpenedLinks.h"
#include "OpenedScreens.h"
#include "helper/viewerbase/ScreenClock.h"
#include "platform/amf/Record.h"
#include "services/ServicesModule.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewRegistry.h"

#include <QAbstractButton>
#include <QTest>

// What the tests of the patient's sections share: the records they script and the taps and
// scrolls they drive.
namespace patienttest {

inline QVariant record(const QVariantMap& fields) {
    return QVariant::fromValue(Record::fromMap(fields));
}

// A page of a section's list: its rows and page count; refused, with the server's message.
inline QVariant pageReply(const QVariantList& rows, int pageCount = 1, bool success = true) {
    Record reply = Record::from(ServicesModule::successRecord());
    reply.set("IsSuccess", success);
    reply.set("Result", rows);
    reply.set("PageCount", pageCount);
    if (!success)
        reply.set("Message", QString("The records are locked"));
    return QVariant::fromValue(reply);
}

// One field of every row, in the list's order.
inline QVariantList fieldOfRows(toolkit::ArrayCollection* rows, const char* name) {
    QVariantList values;
    for (int i = 0; i < rows->length(); ++i)
        values << Record::from(rows->getItemAt(i)).value(QString::fromLatin1(name));
    return values;
}

// What the patient record hands its sections.
inline QVariant patientSection() {
    return record({{"hospitalId", 54},
                   {"petId", 201},
                   {"petInfo", record({{"HospitalId", 54}, {"AnimalId", 201}, {"OwnerId", 101}})}});
}

inline void press(QWidget* view, const char* name) {
    auto* button = view->findChild<QAbstractButton*>(name);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// Rows measure as they are laid out, so the end may move once reached.
inline void scrollToEnd(toolkit::ListView* list) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        list->setVerticalScrollPosition(list->maxScrollPosition());
        QTest::qWait(50);
        if (list->distanceToEnd() <= 0)
            break;
    }
    QTest::qWait(50);
}

inline void tapListRow(toolkit::ListView* list, int index) {
    list->ensureIndexIsVisible(index);
    QCoreApplication::processEvents();
    toolkit::ItemRenderer* row = list->rendererAt(index);
    QVERIFY(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
}

// Opens a screen over a stand-in for the patient record.
template <typename T> T* openOver(GalleryTestApp& app, const QVariant& data) {
    if (app.navigator()->length() == 0)
        app.navigator()->pushView<toolkit::View>();
    auto* view = app.navigator()->pushView<T>(data);
    QCoreApplication::processEvents();
    return view;
}

// A fresh window against the stand-in, with no screen opened yet.
inline std::unique_ptr<GalleryTestApp> startApp() {
    auto app = std::make_unique<GalleryTestApp>();
    openedScreens().clear();
    return app;
}

// Closes what a test left open: alerts, the screens registered for it, a fixed clock.
inline void stopApp(std::unique_ptr<GalleryTestApp>& app) {
    GalleryTestApp::closeAlerts();
    ScreenClock::reset();
    for (const QString& name : toolkit::ViewRegistry::names())
        toolkit::ViewRegistry::remove(name);
    app.reset();
}

} // namespace patienttest
