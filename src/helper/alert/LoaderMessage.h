#pragma once

#include <QPointer>
#include <QString>

class QWidget;
class LoaderStrip;

// The one busy strip of the application, shown while a remote call runs.
class LoaderMessage {
public:
    // Over `owner` (default: the application window), with `text`. A strip already open
    // keeps open and takes the new text, place and width.
    static void show(QWidget* owner = nullptr, const QString& text = QStringLiteral("Loading"));
    static void hide();

    // The open strip, or nullptr.
    static LoaderStrip* strip();

private:
    static QPointer<LoaderStrip> s_strip;
};
