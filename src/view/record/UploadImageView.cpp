/*
 * Sends one picture to the client or the patient photo service and leaves the screen when the
 * server accepts it. activate() stores the subject and the picture, and upload() checks the id,
 * has the picture encoded and starts the invoker matching the photo type. Both invokers report to
 * the same handlers, so success and failure are treated alike for either subject. The stored type
 * and subject also form the value returned to the screen below.
 */
#include "view/record/UploadImageView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/gallery/PhotoSubject.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

#include <QDateTime>

UploadImageView::UploadImageView(QWidget* parent)
    : PhotoTurnView(parent) {
    setTitle(tr("Upload Image"));
    setTabBarVisible(false);
    ServiceLocator* services = ServiceLocator::getInstance();
    m_diUploadPhotosClient = new strandkit::DelegateInvoker(
        bindOperation(services->clientService, &HalvernClientService::UploadPhotos), this);
    m_diUploadPhotosPet = new strandkit::DelegateInvoker(
        bindOperation(services->photoAnimalService, &AnimalBackendService::UploadPhotos), this);
    // A completed call goes to uploaded(), which still has to judge the answer; a faulted call
    // goes straight to failed() with the fault's text.
    for (auto* invoker : {m_diUploadPhotosClient, m_diUploadPhotosPet}) {
        invoker->subscribe(&strandkit::Task::completed, this, &UploadImageView::uploaded);
        invoker->subscribe(&strandkit::Task::faulted, this, "fault",
                           [this](strandkit::Task*, const Fault& fault) {
                               failed(ServerAnswer::faultText(tr("Uploading the photo"), fault));
                           });
    }
}

void UploadImageView::activate() {
    const Record opening = Record::from(data());
    if (opening.isEmpty())
        return;
    m_photoType = opening.value(QStringLiteral("photoType")).toInt();
    m_subjectInfo = opening.value(QStringLiteral("subjectInfo"));
    // A picture already held wins over the one in the opening data, so a repeated activation
    // doesn't discard turns made by the user.
    setBitmap(bitmap().isNull() ? opening.value(QStringLiteral("bitmapData")).value<QImage>()
                                : bitmap());
}

QVariant UploadImageView::returnObject() const {
    return QVariantMap{{QStringLiteral("photoType"), m_photoType},
                       {QStringLiteral("subjectInfo"), m_subjectInfo}};
}

QVariant UploadImageView::photoRecord(const QByteArray& jpeg, qint64 msecsSinceEpoch) {
    // The title is the prefix plus the milliseconds, so 1700000000000 gives "img_1700000000000".
    // Taking the moment as a parameter keeps the result dependent on the arguments alone.
    return PhotoTurnView::photoRecord(jpeg,
                                      QStringLiteral("img_") + QString::number(msecsSinceEpoch));
}

void UploadImageView::upload() {
    const QVariant id = PhotoSubject::listId(m_photoType, m_subjectInfo);
    // Checked before encoding, since without an id the photo could not be attached to a record.
    if (!id.isValid()) {
        failed(tr("Uploading the photo failed: this record has no id yet."));
        return;
    }
    // The id is captured by value because the callback may outlive this function's locals; the
    // photo type and subject are read from the members when it runs.
    encodeLater(tr("Uploading the photo"), [this, id](const QByteArray& jpeg) {
        const QVariant photo = photoRecord(jpeg, QDateTime::currentMSecsSinceEpoch());
        auto* invoker = m_photoType == PhotoSubject::PHOTO_CLIENT ? m_diUploadPhotosClient
                                                                  : m_diUploadPhotosPet;
        // The service takes a list of photos as its third argument. Wrapping the inner list in a
        // QVariant keeps it one argument, even with a single photo.
        invoker->setArguments(QVariantList{PhotoSubject::hospitalId(m_subjectInfo), id,
                                           QVariant(QVariantList{photo})});
        invoker->execute();
    });
}

void UploadImageView::uploaded(strandkit::Task* task) {
    // A call can complete and still carry a refusal; in that case the screen stays open with the
    // message.
    if (!ServerAnswer::succeeded(task->resultObject())) {
        failed(ServerAnswer::failureText(tr("Uploading the photo"), task->resultObject()));
        return;
    }
    setCurrentState(DEFAULT);
    popScreen();
}
