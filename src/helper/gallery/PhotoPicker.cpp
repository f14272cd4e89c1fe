/*
 * Gets a photo from a file or a camera and hands a scaled copy to one callback. open() asks for
 * the source, openLibrary() and openCamera() each bring a picture, and both ways meet in
 * pictureChosen(), which scales it and calls m_chosen. The answers come later, from dialogs and
 * pop-ups, so their handlers hold the picker weakly and do nothing once it is gone. A picture that
 * cannot be used ends in an alert and the callback is not called.
 */
#include "helper/gallery/PhotoPicker.h"

#include "helper/alert/Alert.h"
#include "helper/component/Chooser.h"
#include "helper/gallery/CameraCapture.h"
#include "helper/gallery/PhotoBitmap.h"
#include "platform/amf/Record.h"
#include "toolkit/PopUpCloseEvent.h"
#include "toolkit/ViewNavigator.h"

#include <QFileDialog>
#include <QImageReader>

namespace {
// One replacement shared by all pickers, built on first use; while it is empty, openCamera() uses
// the device.
PhotoPicker::Camera& replacedCamera() {
    static PhotoPicker::Camera camera;
    return camera;
}
} // namespace

// The order of the source rows matters: open() reads index 0 as the library and a higher one as
// the camera.
PhotoPicker::PhotoPicker(QWidget* owner, Chosen chosen)
    : QObject(owner)
    , m_owner(owner)
    , m_chosen(std::move(chosen))
    , m_sources(QVariantList{QVariantMap{{QStringLiteral("label"), "Choose from Gallery"}},
                             QVariantMap{{QStringLiteral("label"), "Capture a photo"}}}) {}

PhotoPicker* PhotoPicker::toUploadScreen(toolkit::View* owner,
                                         std::function<toolkit::View*()> uploadScreen,
                                         std::function<QVariantMap()> subject) {
    QPointer<toolkit::View> screen(owner);
    return new PhotoPicker(owner, [screen, uploadScreen = std::move(uploadScreen),
                                   subject = std::move(subject)](const QImage& bitmap) {
        // A pick that comes back after the screen was left opens nothing.
        if (!screen || !screen->navigator() || screen->navigator()->activeView() != screen)
            return;
        // Asked for only now, so the fields are those of the moment the picture arrives. The
        // picture goes in after them and would replace a "bitmapData" among them.
        QVariantMap data = subject();
        data.insert(QStringLiteral("bitmapData"), QVariant::fromValue(bitmap));
        screen->navigator()->pushView(uploadScreen, data);
    });
}

void PhotoPicker::setCamera(Camera camera) {
    replacedCamera() = std::move(camera);
}

void PhotoPicker::open() {
    QPointer<PhotoPicker> self(this);
    Chooser::show(
        &m_sources, tr("Upload photo"),
        [self](toolkit::PopUpCloseEvent& event) {
            // Invalid data means that the pop-up was closed without a choice.
            if (!self || !event.data.isValid())
                return;
            const int index =
                Record::from(event.data).value(QStringLiteral("selectedIndex")).toInt();
            // A negative index, no row chosen, opens neither source.
            if (index == 0)
                self->openLibrary();
            else if (index > 0)
                self->openCamera();
        },
        QStringLiteral("label"));
}

void PhotoPicker::openLibrary() {
    // A second call replaces the dialog of the first. The QPointer turns null by itself when a
    // closed dialog is deleted, so no stale pointer is used here.
    if (m_libraryPicker)
        m_libraryPicker->deleteLater();
    QStringList patterns;
    // Gives a filter such as "*.png *.bmp" from the formats that this Qt installation can read,
    // the same ones fileChosen() can decode.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    auto* picker = new QFileDialog(m_owner, tr("Choose a photo"));
    picker->setObjectName(QStringLiteral("libraryPicker"));
    // The buttons hidden below are child widgets of Qt's own dialog, found by object name; a
    // native dialog would not have them.
    picker->setOption(QFileDialog::DontUseNativeDialog);
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setNameFilter(tr("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QFileDialog::fileSelected, this, &PhotoPicker::fileChosen);
    // A phone's width holds the folder, its files and the Open button: the desktop's extras
    // (places, forward, new folder, view modes), each a finger wide, would push them out.
    for (const char* extra :
         {"sidebar", "forwardButton", "newFolderButton", "listModeButton", "detailModeButton"})
        if (auto* widget = picker->findChild<QWidget*>(QString::fromLatin1(extra)))
            widget->hide();
    m_libraryPicker = picker;
    // Returns at once; the result comes through fileSelected, which a cancelled dialog does not
    // emit.
    picker->open();
}

void PhotoPicker::fileChosen(const QString& path) {
    // The content decides, not the name: a renamed text file is no picture.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file, so that a photo taken upright is not scaled
    // lying on its side.
    reader.setAutoTransform(true);
    const QImage picture = reader.canRead() ? reader.read() : QImage();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        Alert::show(tr("The file is not a picture that can be read: %1").arg(reader.errorString()),
                    QStringLiteral("Error"));
        return;
    }
    pictureChosen(picture);
}

void PhotoPicker::openCamera() {
    QPointer<PhotoPicker> self(this);
    // Shared by both camera paths; the picker is checked when the picture arrives, since it may
    // have been destroyed while the camera was open.
    auto taken = [self](const QImage& picture) {
        if (self)
            self->pictureChosen(picture);
    };
    // Comes before the device check, so a replacement also works where there is no camera.
    if (replacedCamera()) {
        replacedCamera()(m_owner, taken);
        return;
    }
    if (!CameraCapture::isSupported()) {
        Alert::show(tr("The camera capture screen is not supported on this device: no camera "
                       "was found. Choose a photo from the gallery instead."),
                    QStringLiteral("Error"));
        return;
    }
    CameraCapture::show([taken](toolkit::PopUpCloseEvent& event) {
        // A cancelled or failed capture carries no image and ends here without a message.
        if (event.data.canConvert<QImage>())
            taken(event.data.value<QImage>());
    });
}

void PhotoPicker::pictureChosen(const QImage& picture) {
    // Also the check for camera pictures, which arrive here untested: a null picture comes back
    // null and leads to the alert.
    const QImage bitmap = PhotoBitmap::scaleForUpload(picture);
    if (bitmap.isNull()) {
        Alert::show(tr("The picture could not be loaded. Please choose another one."),
                    QStringLiteral("Error"));
        return;
    }
    if (m_chosen)
        m_chosen(bitmap);
}
