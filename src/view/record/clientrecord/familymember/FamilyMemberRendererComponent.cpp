/*
 * Lays out and fills one patient row: photo, name, a line of details and an arrow. The constructor
 * builds the fixed layout once, and setData() then refills the same widgets whenever the row gets
 * another record. Texts are prepared by RecordText, and the picture falls back to one for the
 * species.
 */
#include "view/record/clientrecord/familymember/FamilyMemberRendererComponent.h"

#include "helper/PetPictureHelper.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "view/record/RecordText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FamilyMemberRendererComponent::FamilyMemberRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_photoPet(new toolkit::AsyncImage(this))
    , m_name(new QLabel(this))
    , m_details(new QLabel(this))
    , m_arrow(new QLabel(this)) {
    const int side = toolkit::Density::pick(40, 60, 80);
    m_photoPet->setObjectName(QStringLiteral("photoPet"));
    // setData() loads the fallback picture at this width, so the size is fixed before data
    // arrives.
    m_photoPet->setFixedSize(side, side);
    m_name->setObjectName(QStringLiteral("lblName"));
    m_name->setProperty("styleName", QStringLiteral("name"));
    m_details->setObjectName(QStringLiteral("lblDetails"));
    m_details->setWordWrap(true);
    m_arrow->setPixmap(ImageProxy::arrowBlue());
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->addWidget(m_name);
    texts->addWidget(m_details);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_photoPet);
    // The texts take all the spare width, which keeps the arrow at the end of the row.
    line->addLayout(texts, 1);
    line->addWidget(m_arrow);
}

void FamilyMemberRendererComponent::setData(const QVariant& data) {
    // Null data leaves the row as it was, and a record equal to the one shown is skipped, which
    // avoids reloading its picture.
    if (data.isNull() || !data.isValid() ||
        (Record::isRecord(m_data) && Record::from(m_data) == Record::from(data)))
        return;
    m_data = data;
    Record pet = Record::from(data);
    const QVariant age = pet.value(QStringLiteral("Age"));
    // A missing age is left alone, so it adds no entry to the details.
    if (age.isValid() && !age.isNull())
        pet.set(QStringLiteral("Age"), RecordText::shortenAge(age.toString()));
    m_weightText = RecordText::weightText(pet.value(QStringLiteral("Weight")));

    m_name->setText(RecordText::shown(pet, QStringLiteral("Name")));
    QStringList details;
    // Empty parts are skipped before joining, so no stray separators appear: age "2 y", no breed
    // and weight "12.5 lbs" give "2 y | 12.5 lbs", with the deceased mark last if it applies.
    for (const QString& text : {RecordText::field(pet, QStringLiteral("Age")),
                                RecordText::field(pet, QStringLiteral("Breed")), m_weightText}) {
        if (!text.isEmpty())
            details << text;
    }
    if (pet.value(QStringLiteral("IsDeceased")).toBool())
        details << tr("Deceased");
    m_details->setText(details.join(QStringLiteral(" | ")));

    const QString species =
        PetPictureHelper::getPicture(RecordText::field(pet, QStringLiteral("Species")), true);
    const QString thumbnail = RecordText::field(pet, QStringLiteral("PhotoThumbnail"));
    m_photoPet->setFallback(toolkit::Picture::load(species, m_photoPet->width()));
    // An empty Photo field selects the species picture even if a thumbnail value is present.
    m_photoPet->setSource(RecordText::field(pet, QStringLiteral("Photo")).isEmpty() ? species
                                                                                    : thumbnail);
}
