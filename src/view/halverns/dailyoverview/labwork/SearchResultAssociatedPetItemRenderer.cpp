/*
 * Draws one found patient as a row with the patient's and owner's names as links and an Associate
 * button. The handlers are installed once, before there is a record, and read m_data when they
 * fire, so a row given another record acts on that one. They only raise events; the work is done
 * further up, in SearchAssociatedLabworkDetail for the association.
 */
#include "view/halverns/dailyoverview/labwork/SearchResultAssociatedPetItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

SearchResultAssociatedPetItemRenderer::SearchResultAssociatedPetItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblPatient(ReviewRowParts::patientLink(this))
    , m_lblOwner(ReviewRowParts::rowLink(QStringLiteral("lblOwner"), this))
    , m_btnAssociate(new QPushButton(tr("Associate"), this)) {
    m_btnAssociate->setObjectName(QStringLiteral("btnAssociate"));
    auto* names = new QVBoxLayout;
    names->addWidget(m_lblPatient, 0, Qt::AlignLeft);
    names->addWidget(m_lblOwner, 0, Qt::AlignLeft);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(names, 1);
    row->addWidget(m_btnAssociate);
    // The link is built from the hospital and animal ids at the moment of the tap.
    ConsumedTap::install(m_lblPatient, [this] {
        const Record pet = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::PATIENT_CLICK,
                           RecordLinks::patientLink(pet.value(QStringLiteral("HospitalId")),
                                                    pet.value(QStringLiteral("AnimalId"))));
    });
    ConsumedTap::install(m_lblOwner, [this] {
        const Record pet = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                           RecordLinks::ownerLink(pet.value(QStringLiteral("HospitalId")),
                                                  pet.value(QStringLiteral("OwnerId"))));
    });
    // The whole record travels with the event, because the screen needs its name, HospitalId and
    // AnimalId.
    connect(m_btnAssociate, &QPushButton::clicked, this,
            [this] { toolkit::Events::bubble(this, QStringLiteral("associatedLabwork"), m_data); });
}

void SearchResultAssociatedPetItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record pet = Record::from(data);
    m_lblPatient->setText(
        DisplayText::of(pet.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks));
    m_lblOwner->setText(
        DisplayText::of(pet.value(QStringLiteral("OwnerName")), DisplayText::Breaks::Blanks));
    // A missing OwnerId reads as 0 too, and without an id the owner link has nothing to open. The
    // visibility is set for every record, so a row that hid the owner shows it again for a patient
    // who has one.
    m_lblOwner->setVisible(pet.value(QStringLiteral("OwnerId")).toDouble() != 0);
}
