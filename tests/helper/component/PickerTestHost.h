#pragma once

#include "Screenshot.h"
#include "toolkit/ApplicationFrame.h"
#include "toolkit/PopUp.h"
#include "toolkit/PopUpManager.h"
#include "toolkit/View.h"
#include "toolkit/ViewNavigator.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// Counts the releases that reach the widgets it watches: a consumed tap reaches none.
class ReleaseCounter : public QObject {
public:
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            ++count;
        return false;
    }
};

// A phone-sized application window with one screen that holds the fields under test; the
// pickers open over it as they do in the application.
class PickerTestHost {
public:
    PickerTestHost() {
        frame.addNavigator(QStringLiteral("Pickers"));
        view = frame.navigatorAt(0)->pushView<toolkit::View>();
        view->setTitle(QStringLiteral("Pickers"));
        column = new QVBoxLayout(view);
        frame.show();
        QCoreApplication::processEvents();
    }

    template <typename T> T* add() {
        auto* field = new T(view);
        column->addWidget(field);
        column->addStretch(1);
        QCoreApplication::processEvents();
        return field;
    }

    toolkit::PopUp* topPopUp() { return toolkit::PopUpManager::topPopUp(&frame); }

    void screenshot(const QString& name) { Screenshot::save(&frame, name); }

    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void click(QWidget* widget) {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    template <typename T> static T* child(QObject* parent, const QString& name) {
        return parent->findChild<T*>(name);
    }

    toolkit::ApplicationFrame frame;
    toolkit::View* view = nullptr;
    QVBoxLayout* column = nullptr;
};
