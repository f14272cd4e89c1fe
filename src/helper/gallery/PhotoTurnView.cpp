/*
 * Holds one picture, lets the user turn it, and runs the upload cycle that a derived screen
 * completes. The derived screen supplies the picture through setBitmap() and implements upload(),
 * from which it can call encodeLater() to get JPEG bytes. The current state guards the cycle:
 * "loading" blocks both turning and a second upload. Only failed() brings the screen back to
 * "default", so a successful upload has to end by leaving the screen.
 */
#include "helper/gallery/PhotoTurnView.h"

#include "helper/alert/Alert.h"
#include "helper/gallery/PhotoBitmap.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/CallLater.h"
#include "toolkit/ViewNavigator.h"
#include "vo/halverns/PhotoParamVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PhotoTurnView::PhotoTurnView(QWidget* parent)
    : toolkit::View(parent)
    , m_img(new QLabel(this))
    , m_lblStatus(new QLabel(this))
    , m_btnRotate(new QPushButton(tr("Rotate"), this))
    , m_btnUpload(new QPushButton(tr("Upload"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_busy(new toolkit::BusyIndicator(this)) {
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setAlignment(Qt::AlignCenter);
    // A label showing a pixmap otherwise asks for at least the pixmap's size, which would keep the
    // layout from shrinking it.
    m_img->setMinimumSize(1, 1);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setWordWrap(true);
    m_lblStatus->setTextFormat(Qt::PlainText);
    m_btnRotate->setObjectName(QStringLiteral("btnRotate"));
    m_btnUpload->setObjectName(QStringLiteral("btnUpload"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    connect(m_btnRotate, &QPushButton::clicked, this, &PhotoTurnView::rotate);
    connect(m_btnUpload, &QPushButton::clicked, this, [this] {
        // One upload at a time: a second press while one is on its way does nothing.
        if (currentState() != LOADING && !m_bitmap.isNull())
            upload();
    });
    connect(m_btnCancel, &QPushButton::clicked, this, &PhotoTurnView::popScreen);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnRotate);
    buttons->addWidget(m_btnUpload);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_img, 1);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    column->addWidget(m_lblStatus);
    // The picture, busy indicator and status take rows 0 to 2, so this is 3, the row where the
    // buttons go next.
    m_fieldRow = column->count();
    column->addLayout(buttons);

    states()->addState(DEFAULT);
    states()->addState(LOADING);
    states()->includeIn(m_busy, {LOADING});
    setCurrentState(DEFAULT);
}

QVariant PhotoTurnView::photoRecord(const QByteArray& jpeg, const QString& title) {
    PhotoParamVo photo;
    photo.Title = title;
    photo.ImageType = QStringLiteral(".jpg");
    photo.ImageBase64 = PhotoBitmap::toBase64Lines(jpeg);
    photo.IsPrimary = false;
    return QVariant::fromValue(photo);
}

void PhotoTurnView::setBitmap(const QImage& bitmap) {
    m_bitmap = bitmap;
    showBitmap();
}

void PhotoTurnView::addField(QWidget* field) {
    // Each insert pushes the buttons down a row, and the increment keeps fields in the order they
    // were added. The cast relies on the constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(m_fieldRow++, field);
}

void PhotoTurnView::showBitmap() {
    if (m_bitmap.isNull()) {
        m_img->setText(tr("No picture"));
        return;
    }
    // An empty label size gives nothing to scale to, so 400 by 400 is used; an 800 by 600 picture
    // then shows at 400 by 300. Only the shown copy is scaled, while m_bitmap keeps its full
    // resolution for encoding.
    const QSize room = m_img->size().isEmpty() ? QSize(400, 400) : m_img->size();
    m_img->setPixmap(
        QPixmap::fromImage(m_bitmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PhotoTurnView::rotate() {
    if (currentState() == LOADING)
        return;
    // The turned picture replaces m_bitmap, so presses add up and the upload encodes what is
    // shown.
    setBitmap(PhotoBitmap::rotateClockwise(m_bitmap));
}

void PhotoTurnView::encodeLater(const QString& what,
                                std::function<void(const QByteArray& jpeg)> done) {
    const QImage shown = m_bitmap.copy();
    m_lblStatus->clear();
    setCurrentState(LOADING);
    setButtonsEnabled(false);
    toolkit::CallLater::call(this, [this, what, shown, done = std::move(done)] {
        const QByteArray jpeg = PhotoBitmap::encodeJpeg(shown);
        if (jpeg.isEmpty()) {
            failed(tr("%1 failed: the picture could not be encoded.").arg(what));
            return;
        }
        // The state is still "loading" here and the buttons are still off; `done` takes over from
        // this point and reports its own errors through failed().
        done(jpeg);
    });
}

void PhotoTurnView::failed(const QString& message) {
    setCurrentState(DEFAULT);
    setButtonsEnabled(true);
    m_lblStatus->setText(message);
    Alert::show(message + QLatin1Char(' ') + tr("Please try again."), QStringLiteral("Error"));
}

// Cancel is left out, so the user can still leave while an upload is on its way.
void PhotoTurnView::setButtonsEnabled(bool enabled) {
    m_btnUpload->setEnabled(enabled);
    m_btnRotate->setEnabled(enabled);
}

void PhotoTurnView::popScreen() {
    // The check for the active view keeps a late or repeated call from popping a different screen.
    if (navigator() && navigator()->activeView() == this)
        navigator()->popView();
}
