/*
 * Shows the current patient and its owner as two pictures with link labels, and opens either
 * record on a tap. ModelLocator holds the patient; this widget keeps no copy but reads it again
 * for each refresh and each tap. The model's petInfoChanged signal drives the refresh, while the
 * taps build a small key record and push the screen on the host's navigator.
 */
#include "view/record/WidgetPetInfo.h"

#include "helper/PetPictureHelper.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "toolkit/ViewNavigator.h"
#include "view/record/ClientRecord.h"
#include "view/record/PetInfo.h"
#include "view/record/RecordText.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
// Returns a flat button that looks like a label but gives a clicked signal; the styleName property
// is there for style rules to select on.
QPushButton* linkLabel(const QString& name, QWidget* parent) {
    auto* label = new QPushButton(parent);
    label->setObjectName(name);
    label->setFlat(true);
    label->setProperty("styleName", QStringLiteral("strongLink"));
    return label;
}

// The current patient record, or an empty one when there is none.
Record currentPatient() {
    return Record::from(ModelLocator::getInstance()->petInfo());
}
} // namespace

WidgetPetInfo::WidgetPetInfo(QWidget* parent)
    : QWidget(parent)
    , m_img(new toolkit::AsyncImage(this))
    , m_imgC(new toolkit::AsyncImage(this))
    , m_lblPatient(linkLabel(QStringLiteral("lblPatient"), this))
    , m_lblOwner(linkLabel(QStringLiteral("lblOwner"), this)) {
    setObjectName(QStringLiteral("widgetPetInfo"));
    const int side = toolkit::Density::pick(32, 48, 64);
    m_img->setObjectName(QStringLiteral("img"));
    m_imgC->setObjectName(QStringLiteral("imgC"));
    // The size has to be set before the first showCurrentPatient() call, which loads the species
    // picture at m_img's width.
    for (toolkit::AsyncImage* picture : {m_img, m_imgC})
        picture->setFixedSize(side, side);
    m_imgC->setFallback(ImageProxy::noUserImage().scaled(side, side));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 4, 8, 4);
    line->addWidget(m_img);
    // Both labels have stretch 1, so they share the width left over by the pictures.
    line->addWidget(m_lblPatient, 1);
    line->addWidget(m_imgC);
    line->addWidget(m_lblOwner, 1);
    connect(m_lblOwner, &QPushButton::clicked, this, &WidgetPetInfo::openOwner);
    connect(m_lblPatient, &QPushButton::clicked, this, &WidgetPetInfo::openPatient);
    connect(ModelLocator::getInstance(), &ModelLocator::petInfoChanged, this,
            &WidgetPetInfo::showCurrentPatient);
    // The signal reports only later changes, so a patient that is already current has to be shown
    // by hand once.
    showCurrentPatient();
}

// With no current patient the record is empty and the name texts come out blank, so the previous
// patient's names don't linger.
void WidgetPetInfo::showCurrentPatient() {
    const Record pet = currentPatient();
    m_lblPatient->setText(RecordText::shown(pet, QStringLiteral("Name")));
    RecordLinks::showName(m_lblOwner, RecordText::shown(pet, QStringLiteral("OwnerName")));
    const QString species =
        PetPictureHelper::getPicture(RecordText::field(pet, QStringLiteral("Species")), true);
    // The species picture serves twice: as the fallback for the photo and, when the Photo field is
    // empty, as the source itself. Photo only decides whether there is a picture; the one shown
    // comes from PhotoThumbnail.
    m_img->setFallback(toolkit::Picture::load(species, m_img->width()));
    const QString photo = RecordText::field(pet, QStringLiteral("Photo"));
    m_img->setSource(photo.isEmpty() ? species
                                     : RecordText::field(pet, QStringLiteral("PhotoThumbnail")));
}

void WidgetPetInfo::openOwner() {
    const Record pet = currentPatient();
    // Without a current patient there is no owner to open.
    if (!navigator || pet.isEmpty())
        return;
    Record object;
    // The keys change on the way: the patient's HospitalId and OwnerId become the hospitalId and
    // clientId that the client screen is opened with.
    object.set(QStringLiteral("hospitalId"), pet.value(QStringLiteral("HospitalId")));
    object.set(QStringLiteral("clientId"), pet.value(QStringLiteral("OwnerId")));
    navigator->pushView<ClientRecord>(QVariant::fromValue(object));
}

void WidgetPetInfo::openPatient() {
    const Record pet = currentPatient();
    // The navigator is a QPointer, so this test also catches one that has been destroyed since the
    // host set it.
    if (!navigator || pet.isEmpty())
        return;
    Record object;
    object.set(QStringLiteral("hospitalId"), pet.value(QStringLiteral("HospitalId")));
    // The patient's AnimalId travels as petId, beside the same hospitalId key that openOwner()
    // uses.
    object.set(QStringLiteral("petId"), pet.value(QStringLiteral("AnimalId")));
    navigator->pushView<PetInfo>(QVariant::fromValue(object));
}
