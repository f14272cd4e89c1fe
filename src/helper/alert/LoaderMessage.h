#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

class QWidget;
class LoaderStrip;
namespace toolkit {
class View;
}

// The one busy strip of the application, shown while a remote call runs.
//
// The strip belongs to the screen that raised it (the owner's screen, or the screen in front
// when shown over the application window): it goes when that screen is deactivated or
// destroyed, so a screen left while it loads leaves no strip over the one below.
class LoaderMessage {
public:
    // Over `owner` (default: the application window), with `text`. A strip already open
    // keeps open and takes the new text, place, width and screen.
    static void show(QWidget* owner = nullptr, const QString& text = QStringLiteral("Loading"));
    static void hide();

    // The open strip, or nullptr.
    static LoaderStrip* strip();
    // The screen the open strip belongs to, or nullptr.
    static toolkit::View* raiser();

private:
    static void belongTo(toolkit::View* screen);

    static QPointer<LoaderStrip> s_strip;
    static QPointer<toolkit::View> s_raiser;
    static QMetaObject::Connection s_leftWatch;
    static QMetaObject::Connection s_goneWatch;
};
