/*
 * Lays out one watchlist row once, in the constructor, and refills the same widgets for each
 * record that setWatchlistData receives. The record is kept in m_data and the name links' click
 * handlers read their ids from there, so a tap refers to the record last set. The composed phone
 * number is kept in m_phone, which serves both the phone link and phoneText.
 */
#include "view/dashboard/watchlist/WatchlistItemRendererComponent.h"

#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "toolkit/AsyncImage.h"
#include "toolkit/ListView.h"
#include "view/components/DottedLine.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/dashboard/WidgetRowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Joins the StatusName of each status with commas. Names that are missing or empty are dropped
// first, so "A", "" and "B" give "A, B" rather than "A, , B"; a value that holds no list gives an
// empty text.
QString statusNames(const QVariant& statuses) {
    QStringList names;
    for (const QVariant& status : statuses.toList())
        names << Record::from(status).value(QStringLiteral("StatusName")).toString();
    names.removeAll(QString());
    return names.join(QStringLiteral(", "));
}
} // namespace

WatchlistItemRendererComponent::WatchlistItemRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_img(WidgetRowParts::patientPicture(this))
    , m_imgC(WidgetRowParts::clientPicture(this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_statuses(WidgetRowParts::rowText(QStringLiteral("lblStatus"), this))
    , m_ownerCaption(WidgetRowParts::rowText(QStringLiteral("lblOwnerCaption"), this))
    , m_owner(ReviewRowParts::rowLink(QStringLiteral("lblOwner"), this))
    , m_lblTelp(WidgetRowParts::phoneLink(this)) {
    m_ownerCaption->setText(tr("Owner:"));
    auto* divider = new DottedLine(this);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setDotColor(QColor(0x999999));
    divider->setFixedHeight(3);

    auto* upper = new QHBoxLayout;
    upper->addWidget(m_img);
    upper->addWidget(m_patient);
    // The stretch of 1 gives the spare width to the statuses, which keeps the picture and the name
    // together at the left.
    upper->addWidget(m_statuses, 1);
    auto* lower = new QHBoxLayout;
    lower->addWidget(m_imgC);
    lower->addWidget(m_ownerCaption);
    lower->addWidget(m_owner);
    lower->addStretch(1);
    lower->addWidget(m_lblTelp);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addLayout(upper);
    column->addWidget(divider);
    column->addLayout(lower);

    // The handler captures this, not the record, so one connection stays right when the row is
    // given another record.
    connect(m_patient, &QPushButton::clicked, this,
            [this] { WidgetRowParts::raisePatient(this, m_data, QStringLiteral("AnimalId")); });
    // The row is about the patient: a tap anywhere on it opens the patient.
    toolkit::ListView::markMainLink(m_patient);
    connect(m_owner, &QPushButton::clicked, this,
            [this] { WidgetRowParts::raiseOwner(this, m_data, QStringLiteral("OwnerId")); });
}

void WatchlistItemRendererComponent::setWatchlistData(const QVariant& data) {
    m_data = data;
    const Record record = Record::from(data);
    m_phone = Utility::setPhoneString(record.value(QStringLiteral("OwnerArea")),
                                      record.value(QStringLiteral("OwnerPhone")));
    QString patient = record.value(QStringLiteral("PetName")).toString();
    // Name stands in only when PetName is missing or empty.
    if (patient.isEmpty())
        patient = record.value(QStringLiteral("Name")).toString();
    m_patient->setText(DisplayText::of(patient, DisplayText::Breaks::Blanks));
    WidgetRowParts::showPatientPicture(m_img, data);
    m_statuses->setText(statusNames(record.value(QStringLiteral("Status"))));
    m_owner->setText(
        DisplayText::of(record.value(QStringLiteral("OwnerName")), DisplayText::Breaks::Blanks));
    WidgetRowParts::showPhone(m_lblTelp, m_phone);
}
