/*
 * Shows one viewing record in two lines, patient and date above, client and phone below. The
 * constructor builds the layout and wires the links once; setData then fills in the texts and the
 * patient's picture for each record. The link handlers read m_data when clicked, so they act on
 * the record last set.
 */
#include "view/dashboard/viewed/RecentlyViewedComponent.h"

#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/ListView.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/dashboard/WidgetRowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RecentlyViewedComponent::RecentlyViewedComponent(QWidget* parent)
    : QWidget(parent)
    , m_img(WidgetRowParts::patientPicture(this))
    , m_imgC(WidgetRowParts::clientPicture(this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_date(WidgetRowParts::rowText(QStringLiteral("lblDate"), this))
    , m_client(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_lblTelp(WidgetRowParts::phoneLink(this)) {
    auto* upper = new QHBoxLayout;
    upper->addWidget(m_img);
    upper->addWidget(m_patient);
    // The stretch takes the spare width, which keeps the name beside its picture and the date at
    // the far end.
    upper->addStretch(1);
    upper->addWidget(m_date);
    auto* lower = new QHBoxLayout;
    lower->addWidget(m_imgC);
    lower->addWidget(m_client);
    lower->addStretch(1);
    lower->addWidget(m_lblTelp);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(upper);
    column->addLayout(lower);

    // The name of the id field is passed along with the record: PetId for the patient here,
    // ClientId for the client below.
    connect(m_patient, &QPushButton::clicked, this,
            [this] { WidgetRowParts::raisePatient(this, m_data, QStringLiteral("PetId")); });
    // The row is about the patient: a tap anywhere on it opens the patient.
    toolkit::ListView::markMainLink(m_patient);
    connect(m_client, &QPushButton::clicked, this,
            [this] { WidgetRowParts::raiseOwner(this, m_data, QStringLiteral("ClientId")); });
}

void RecentlyViewedComponent::setData(const QVariant& data) {
    m_data = data;
    Record record = Record::from(data);
    if (!Record::isRecord(data))
        return;
    // Writes into the record itself, whose data m_data shares, and has to come before the date
    // label reads `date` below.
    record.set(QStringLiteral("date"), record.value(QStringLiteral("DateAdded")));
    m_patient->setText(
        DisplayText::of(record.value(QStringLiteral("PetName")), DisplayText::Breaks::Blanks));
    WidgetRowParts::showPatientPicture(m_img, data);
    m_date->setText(WidgetRowParts::dateText(record.value(QStringLiteral("date"))));
    m_client->setText(
        DisplayText::of(record.value(QStringLiteral("ClientName")), DisplayText::Breaks::Blanks));
    WidgetRowParts::showPhone(m_lblTelp,
                              Utility::setPhoneString(record.value(QStringLiteral("ClientArea")),
                                                      record.value(QStringLiteral("ClientPhone"))));
}
