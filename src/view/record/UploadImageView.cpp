#include "view/record/UploadImageView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/gallery/PhotoBitmap.h"
#include "helper/gallery/PhotoSubject.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/CallLater.h"
#include "toolkit/ViewNavigator.h"
#include "vo/halverns/PhotoParamVo.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UploadImageView::UploadImageView(QWidget* parent)
    : toolkit::View(parent)
    , m_img(new QLabel(this))
    , m_lblStatus(new QLabel(this))
    , m_btnRotate(new QPushButton(tr("Rotate"), this))
    , m_btnUpload(new QPushButton(tr("Upload"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_busy(new toolkit::BusyIndicator(this)) {
    setTitle(QStringLiteral("Upload Image"));
    setTabBarVisible(false);
    ServiceLocator* services = ServiceLocator::getInstance();
    m_diUploadPhotosClient = new strandkit::DelegateInvoker(
        bindOperation(services->clientService, &HalvernClientService::UploadPhotos), this);
    m_diUploadPhotosPet = new strandkit::DelegateInvoker(
        bindOperation(services->photoAnimalService, &AnimalBackendService::UploadPhotos), this);
    for (auto* invoker : {m_diUploadPhotosClient, m_diUploadPhotosPet}) {
        invoker->subscribe(&strandkit::Task::completed, this, &UploadImageView::uploaded);
        invoker->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault& fault) {
                               failed(ServerAnswer::faultText(tr("Uploading the photo"), fault));
                           });
    }

    m_img->setObjectName(QStringLiteral("img"));
    m_img->setAlignment(Qt::AlignCenter);
    m_img->setMinimumSize(1, 1);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setWordWrap(true);
    m_btnRotate->setObjectName(QStringLiteral("btnRotate"));
    m_btnUpload->setObjectName(QStringLiteral("btnUpload"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    connect(m_btnRotate, &QPushButton::clicked, this, &UploadImageView::rotate);
    connect(m_btnUpload, &QPushButton::clicked, this, &UploadImageView::upload);
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnRotate);
    buttons->addWidget(m_btnUpload);
    buttons->addWidget(m_btnCancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_img, 1);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    column->addWidget(m_lblStatus);
    column->addLayout(buttons);

    states()->addState(DEFAULT);
    states()->addState(LOADING);
    states()->includeIn(m_busy, {LOADING});
    setCurrentState(DEFAULT);
}

void UploadImageView::activate() {
    const Record opening = Record::from(data());
    if (opening.isEmpty())
        return;
    m_photoType = opening.value(QStringLiteral("photoType")).toInt();
    m_subjectInfo = opening.value(QStringLiteral("subjectInfo"));
    if (m_bitmap.isNull())
        m_bitmap = opening.value(QStringLiteral("bitmapData")).value<QImage>();
    showBitmap();
}

QVariant UploadImageView::returnObject() const {
    return QVariantMap{{QStringLiteral("photoType"), m_photoType},
                       {QStringLiteral("subjectInfo"), m_subjectInfo}};
}

void UploadImageView::showBitmap() {
    if (m_bitmap.isNull()) {
        m_img->setText(tr("No picture"));
        return;
    }
    const QSize room = m_img->size().isEmpty() ? QSize(400, 400) : m_img->size();
    m_img->setPixmap(
        QPixmap::fromImage(m_bitmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void UploadImageView::rotate() {
    if (currentState() == LOADING)
        return;
    m_bitmap = PhotoBitmap::rotateClockwise(m_bitmap);
    showBitmap();
}

QVariant UploadImageView::photoRecord(const QByteArray& jpeg, qint64 msecsSinceEpoch) {
    PhotoParamVo photo;
    photo.Title = QStringLiteral("img_") + QString::number(msecsSinceEpoch);
    photo.ImageType = QStringLiteral(".jpg");
    photo.ImageBase64 = PhotoBitmap::toBase64Lines(jpeg);
    photo.IsPrimary = false;
    return QVariant::fromValue(photo);
}

void UploadImageView::upload() {
    // One upload at a time: a second press while one is on its way does nothing.
    if (currentState() == LOADING || m_bitmap.isNull())
        return;
    const QVariant id = PhotoSubject::listId(m_photoType, m_subjectInfo);
    if (!id.isValid()) {
        failed(tr("Uploading the photo failed: this record has no id yet."));
        return;
    }
    const QImage shown = m_bitmap.copy();
    m_lblStatus->clear();
    setCurrentState(LOADING);
    m_btnUpload->setEnabled(false);
    m_btnRotate->setEnabled(false);
    // The encoding runs on the next turn so that the busy display shows first.
    toolkit::CallLater::call(this, [this, shown, id] {
        const QByteArray jpeg = PhotoBitmap::encodeJpeg(shown);
        if (jpeg.isEmpty()) {
            failed(tr("Uploading the photo failed: the picture could not be encoded."));
            return;
        }
        const QVariant photo = photoRecord(jpeg, QDateTime::currentMSecsSinceEpoch());
        auto* invoker = m_photoType == PhotoSubject::PHOTO_CLIENT ? m_diUploadPhotosClient
                                                                  : m_diUploadPhotosPet;
        invoker->setArguments(QVariantList{PhotoSubject::hospitalId(m_subjectInfo), id,
                                           QVariant(QVariantList{photo})});
        invoker->execute();
    });
}

void UploadImageView::uploaded(strandkit::Task* task) {
    if (!ServerAnswer::succeeded(task->resultObject())) {
        failed(ServerAnswer::failureText(tr("Uploading the photo"), task->resultObject()));
        return;
    }
    setCurrentState(DEFAULT);
    if (navigator())
        navigator()->popView();
}

void UploadImageView::failed(const QString& message) {
    // The picture stays so that the user can upload it again.
    setCurrentState(DEFAULT);
    m_btnUpload->setEnabled(true);
    m_btnRotate->setEnabled(true);
    m_lblStatus->setText(message);
    Alert::show(message + QLatin1Char(' ') + tr("Please try again."), QStringLiteral("Error"));
}
