#pragma once

#include "toolkit/ArrayCollection.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

class QFileDialog;
class QWidget;
namespace toolkit {
class View;
}

// Where a new photo comes from: "Choose from Gallery" (a file picker, "libraryPicker") or
// "Capture a photo" (the camera screen). A picked file must read as a picture; what comes
// back is already scaled to the upload width. A missing camera and an unreadable file are
// said in an "Error" alert; cancelling changes nothing.
//
//   m_picker = new PhotoPicker(this, [this](const QImage& bitmap) { push(bitmap); });
//   connect(m_btnAdd, &QPushButton::clicked, m_picker, &PhotoPicker::open);
class PhotoPicker : public QObject {
    Q_OBJECT

public:
    using Chosen = std::function<void(const QImage& scaled)>;
    // Takes one still picture and hands it on; never called when there is no camera.
    using Camera = std::function<void(QWidget* owner, std::function<void(const QImage&)>)>;

    PhotoPicker(QWidget* owner, Chosen chosen);
    // A picker whose picture opens the upload screen that `uploadScreen` makes above `owner`,
    // while `owner` is the view in sight: its data is `subject`'s fields and the picture as
    // "bitmapData".
    static PhotoPicker* toUploadScreen(toolkit::View* owner,
                                       std::function<toolkit::View*()> uploadScreen,
                                       std::function<QVariantMap()> subject);

    // The source pop-up.
    void open();
    void openLibrary();
    void openCamera();
    // A file from the library, read and checked.
    void fileChosen(const QString& path);
    // A picture from either source: scaled and handed on.
    void pictureChosen(const QImage& picture);

    // Replaces the device's camera (and its presence); empty puts the device back.
    static void setCamera(Camera camera);

private:
    QWidget* m_owner;
    Chosen m_chosen;
    toolkit::ArrayCollection m_sources;
    QPointer<QFileDialog> m_libraryPicker;
};
