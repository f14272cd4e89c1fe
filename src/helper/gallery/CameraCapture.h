#pragma once

#include "toolkit/PopUp.h"

#include <QImage>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

// The still-picture camera screen: a viewfinder with Capture and Cancel. It closes with the
// captured QImage as its data, or without data when cancelled or when the camera fails.
class CameraCapture : public toolkit::PopUp {
    Q_OBJECT

public:
    static bool isSupported();
    // Opens over the application window; the handler gets the close event.
    static CameraCapture* show(CloseHandler handler);

    void place(const QRect& area) override;

private:
    CameraCapture();
    QCamera* m_camera;
    QImageCapture* m_capture;
    QMediaCaptureSession* m_session;
};
