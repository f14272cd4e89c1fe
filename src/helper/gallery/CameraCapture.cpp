/*
 * Takes one still picture in a pop-up. The session feeds the default camera to the viewfinder and
 * to the still capture, and the screen closes on a captured image, on Cancel, or on an error from
 * the capture or the camera. The image is passed on as the close data, so the handler tells
 * success by looking for it.
 */
#include "helper/gallery/CameraCapture.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

// To be asked before show(): the constructor takes the default input without checking that there
// is one.
bool CameraCapture::isSupported() {
    return !QMediaDevices::videoInputs().isEmpty();
}

CameraCapture* CameraCapture::show(CloseHandler handler) {
    auto* capture = new CameraCapture;
    capture->setCloseHandler(std::move(handler));
    capture->open(true);
    return capture;
}

CameraCapture::CameraCapture()
    : m_camera(new QCamera(QMediaDevices::defaultVideoInput(), this))
    , m_capture(new QImageCapture(this))
    , m_session(new QMediaCaptureSession(this)) {
    setObjectName(QStringLiteral("cameraCapture"));
    auto* viewfinder = new QVideoWidget(this);
    auto* shoot = new QPushButton(tr("Capture"), this);
    shoot->setObjectName(QStringLiteral("btnCapture"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancelCapture"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(viewfinder, 1);
    column->addWidget(shoot);
    column->addWidget(cancel);

    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_capture);
    m_session->setVideoOutput(viewfinder);
    connect(shoot, &QPushButton::clicked, m_capture, [this] {
        // A press while the camera is not ready is dropped, since a failed capture() would raise
        // errorOccurred and close the screen.
        if (m_capture->isReadyForCapture())
            m_capture->capture();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(m_capture, &QImageCapture::imageCaptured, this,
            [this](int, const QImage& image) { close(QVariant::fromValue(image), true); });
    connect(m_capture, &QImageCapture::errorOccurred, this, [this] { close(); });
    connect(m_camera, &QCamera::errorOccurred, this, [this] { close(); });
    // Started last, when the outputs and the error handlers are connected, so that a failing start
    // is heard.
    m_camera->start();
}

void CameraCapture::place(const QRect& area) {
    setGeometry(area);
}
