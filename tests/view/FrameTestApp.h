#pragma once

#include "Screenshot.h"
#include "assets/Assets.h"
#include "helper/SkinPictures.h"
#include "helper/alert/Alert.h"
#include "helper/alert/LoaderMessage.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ApplicationEventReceiver.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/Event.h"
#include "toolkit/ItemRenderer.h"
#include "toolkit/ListView.h"
#include "toolkit/UrlOpener.h"
#include "toolkit/ViewNavigator.h"
#include "toolkit/ViewRegistry.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

// The application window of the frame screens' tests: four tabs, a receiver that records the
// bubbling events reaching the application, and helpers to answer alerts.
class FrameTestApp : public toolkit::ApplicationEventReceiver {
public:
    FrameTestApp() {
        SkinPictures::load();
        initAssets();
        for (const char* tab : {"Dashboard", "Search", "Schedule", "Halverns"})
            frame.addNavigator(QString::fromLatin1(tab));
        frame.setEventReceiver(this);
        frame.show();
    }

    void applicationEvent(toolkit::Event& event) override { received << event.type(); }

    toolkit::ViewNavigator* navigator(int tab = 0) const { return frame.navigatorAt(tab); }

    template <typename T> T* push(int tab = 0) {
        frame.setSelectedIndex(tab);
        auto* view = navigator(tab)->pushView<T>();
        QCoreApplication::processEvents();
        return view;
    }

    // Presses a button of the newest alert.
    static void answerAlert(const char* button = "OK") {
        QVERIFY(Alert::alert);
        auto* pressed = Alert::alert->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
    }

    // Taps the row at `index` of a list as a finger would.
    static void tapRow(toolkit::ListView* list, int index) {
        QVERIFY(list);
        list->ensureIndexIsVisible(index);
        QCoreApplication::processEvents();
        toolkit::ItemRenderer* row = list->rendererAt(index);
        QVERIFY(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row->geometry().center());
    }

    // Chooses an entry of the navigator's active screen's view menu as a finger would.
    static void chooseMenuItem(toolkit::ViewNavigator* navigator, const QString& objectName) {
        navigator->showViewMenu();
        QCoreApplication::processEvents();
        QPushButton* entry = nullptr;
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->objectName() == objectName && widget->isVisible())
                entry = qobject_cast<QPushButton*>(widget);
        QVERIFY2(entry, qPrintable(objectName));
        QTest::mouseClick(entry, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    static QStringList rowTexts(toolkit::ListView* list, const QString& field = "label") {
        QStringList texts;
        for (const QVariant& row : list->dataProvider()->toList())
            texts << row.value<Record>().value(field).toString();
        return texts;
    }

    static void flushDeletes() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Closes the window and clears what its screens leave for the next test: the busy strip,
    // the URL opener and the screens registered by name.
    static void close(std::unique_ptr<FrameTestApp>& app) {
        app.reset();
        flushDeletes();
        LoaderMessage::hide();
        toolkit::UrlOpener::setOpener({});
        for (const QString& name : toolkit::ViewRegistry::names())
            toolkit::ViewRegistry::remove(name);
    }

    // Waits out the navigator's slide first, so the picture shows the screen itself.
    void screenshot(const QString& name) {
        if (!Screenshot::enabled())
            return;
        QTest::qWait(350);
        Screenshot::save(&frame, name);
    }

    toolkit::ApplicationFrame frame;
    QStringList received;
};
