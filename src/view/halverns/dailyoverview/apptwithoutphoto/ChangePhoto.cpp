/*
 * Collects photos for one patient and uploads them together in a single call. m_picker leads to
 * the upload screen; activate takes the photo brought back, and addPhoto puts it both in m_photos,
 * which is sent, and in m_thumbnails, which is shown. save checks the state, the photos and the
 * hospital, then starts a call built by uploadCall, which ends in uploaded or uploadFailed.
 */
#include "view/halverns/dailyoverview/apptwithoutphoto/ChangePhoto.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/alert/Alert.h"
#include "helper/gallery/PhotoPicker.h"
#include "helper/gallery/PhotoRenderer.h"
#include "helper/viewerbase/CallFailure.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "platform/remoting/Fault.h"
#include "strandkit/task/DelegateInvoker.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "toolkit/ViewNavigator.h"
#include "view/halverns/dailyoverview/apptwithoutphoto/UploadImageView.h"
#include "vo/halverns/PhotoParamVo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ChangePhoto::ChangePhoto(QWidget* parent)
    : toolkit::View(parent)
    , m_hospital(new HospitalSwitchGuard(
          this, [this] {}, HospitalSwitchGuard::OnSwitch::Close))
    , m_picker(PhotoPicker::toUploadScreen(
          this, [] { return new apptwithoutphoto::UploadImageView; },
          [this] {
              return QVariantMap{{QStringLiteral("subjectInfo"), data()}};
          }))
    , m_listThumbnail(PhotoRenderer::tileList(&m_thumbnails, false, this))
    , m_btnUpload(new QPushButton(tr("Add Photo"), this))
    , m_btnSave(new QPushButton(tr("Save"), this))
    , m_btnCancel(new QPushButton(tr("Cancel"), this))
    , m_busy(new toolkit::BusyIndicator(this)) {
    setTitle(tr("Upload Photo"));
    // The pending photos survive each trip to the upload screen.
    setKeptAlive(true);
    m_btnUpload->setObjectName(QStringLiteral("btnUpload"));
    m_btnSave->setObjectName(QStringLiteral("btnSave"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_busy->setObjectName(QStringLiteral("busyIndicator"));
    connect(m_btnUpload, &QPushButton::clicked, m_picker, &PhotoPicker::open);
    connect(m_btnSave, &QPushButton::clicked, this, &ChangePhoto::save);
    // Pops only while this view is the active one; otherwise popView would take away a different
    // screen.
    connect(m_btnCancel, &QPushButton::clicked, this, [this] {
        if (navigator() && navigator()->activeView() == this)
            navigator()->popView();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnUpload);
    buttons->addWidget(m_btnSave);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_listThumbnail, 1);
    toolkit::EmptyNotice::attach(m_listThumbnail,
                                 tr("No photos yet. Add Photo takes or picks one."));
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    column->addLayout(buttons);

    states()->addState(NORMAL);
    states()->addState(LOADING);
    // The busy indicator belongs to LOADING alone, so setCurrentState is enough to show and hide
    // it.
    states()->includeIn(m_busy, {LOADING});
    setCurrentState(NORMAL);
}

void ChangePhoto::creationComplete() {
    // The row came from a list of the hospital signed in now.
    m_hospital->stamp();
}

// Only a PhotoParamVo counts as a new photo. An activation that brings another value, or none,
// leaves the pending photos as they are.
void ChangePhoto::activate() {
    const QVariant returned = returnedObject();
    if (returned.canConvert<PhotoParamVo>())
        addPhoto(returned);
}

// Adds to both collections in step, so the tiles have the order and number of the photos to be
// sent. A tile gets just the title and the image; the full value stays in m_photos.
void ChangePhoto::addPhoto(const QVariant& photo) {
    m_photos.append(photo);
    const auto vo = photo.value<PhotoParamVo>();
    m_thumbnails.addItem(QVariantMap{{QStringLiteral("Title"), vo.Title},
                                     {QStringLiteral("ImageBase64"), vo.ImageBase64}});
}

// Builds the call without starting it, so save can subscribe to both outcomes before execute runs.
strandkit::DelegateInvoker* ChangePhoto::uploadCall(double hospital, const QVariant& row,
                                                    const QVariantList& photos, QObject* parent) {
    auto* call = new strandkit::DelegateInvoker(
        bindOperation(ServiceLocator::getInstance()->photoAnimalService,
                      &AnimalBackendService::UploadPhotos),
        parent);
    // The photos are wrapped as one nested argument: two photos give the hospital, the patient id
    // and a list of two, so the argument count does not depend on how many there are.
    call->setArguments(QVariantList{hospital, Record::from(row).value(QStringLiteral("PatientId")),
                                    QVariant(photos)});
    return call;
}

void ChangePhoto::save() {
    // While an upload runs, a further save is ignored, so the same photos are not sent twice side
    // by side.
    if (currentState() == LOADING)
        return;
    if (m_photos.isEmpty()) {
        Alert::show(tr("Please select an image."), QStringLiteral("Information"));
        return;
    }
    // The call pairs the hospital key current now with the PatientId of a row loaded earlier.
    // After a switch of hospital these would not belong together, so nothing is sent.
    if (!m_hospital->rowsAreCurrent()) {
        m_hospital->hospitalChanged();
        return;
    }
    // Each save gets a new call object, which the handler of its outcome releases: uploaded on
    // completion, the lambda below on a fault.
    auto* call = uploadCall(ModelLocator::getInstance()->HOSPITAL_KEY(), data(), m_photos, this);
    call->subscribe(&strandkit::Task::completed, this, &ChangePhoto::uploaded);
    call->subscribe(&strandkit::Task::faulted, this, "uploadFault",
                    [this](strandkit::Task* task, const Fault& fault) {
                        task->deleteLater();
                        uploadFailed(fault.message());
                    });
    setCurrentState(LOADING);
    m_btnSave->setEnabled(false);
    call->execute();
}

void ChangePhoto::uploaded(strandkit::Task* task) {
    // deleteLater waits for the event loop, so the task can still deliver its result below and
    // finish the signal that led here.
    task->deleteLater();
    const QVariant answer = task->resultObject();
    // A completed call can still carry a refusal, which takes the same path as a fault, with the
    // server's Message as the reason.
    if (!ServerAnswer::succeeded(answer)) {
        uploadFailed(Record::from(answer).value(QStringLiteral("Message")).toString());
        return;
    }
    setCurrentState(NORMAL);
    m_btnSave->setEnabled(true);
    Alert::showThenLeave(this, QStringLiteral("Your Images was uploaded successfully"));
}

// Ends both kinds of failure, a refused answer and a faulted call. The reason may be empty, as
// when the answer has no Message.
void ChangePhoto::uploadFailed(const QString& reason) {
    // The pending photos stay: saving again sends them again.
    m_btnSave->setEnabled(true);
    CallFailure::report(this, QStringLiteral("Failed uploading images"), reason.trimmed());
}
