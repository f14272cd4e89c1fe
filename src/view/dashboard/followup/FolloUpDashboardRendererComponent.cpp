#include "view/dashboard/followup/FolloUpDashboardRendererComponent.h"

#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString Detail = QStringLiteral("detail");
} // namespace

FolloUpDashboardRendererComponent::FolloUpDashboardRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_checkStatus(ReviewRowParts::tickBox(this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_client(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_status(new QLabel(this))
    , m_due(new QLabel(this))
    , m_doctor(new QLabel(this))
    , m_lblTelp(ReviewRowParts::phoneLink(this)) {
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_due->setObjectName(QStringLiteral("lblDue"));
    m_doctor->setObjectName(QStringLiteral("lblDoctor"));
    ReviewRowParts::stack(
        this, {ReviewRowParts::line({m_checkStatus, m_patient, m_client, m_status}, m_client),
               ReviewRowParts::line({m_due, m_doctor, m_lblTelp}, m_doctor)});

    ConsumedTap::install(m_checkStatus, [this] {
        m_checkStatus->setChecked(!m_checkStatus->isChecked());
        ReviewRowParts::tick(this, m_data, QStringLiteral("Follows"), m_state == PARENT,
                             m_checkStatus->isChecked());
    });
    ConsumedTap::install(m_patient, [this] {
        ReviewRowParts::raisePatient(this, shown(), QStringLiteral("AnimalId"));
    });
    ConsumedTap::install(m_client, [this] { ReviewRowParts::raiseOwner(this, shown()); });
}

QVariant FolloUpDashboardRendererComponent::shown() const {
    return ReviewRowParts::shown(m_data);
}

void FolloUpDashboardRendererComponent::setData(const QVariant& data) {
    if (!ReviewRowParts::isNew(m_data, data))
        return;
    m_data = data;
    const Record record = Record::from(data);
    m_state = record.contains(Detail) ? PARENT : CHILD;
    const Record item = Record::from(shown());
    m_checkStatus->setChecked(item.value(QStringLiteral("selected")).toBool());
    m_patient->setText(item.value(QStringLiteral("AnimalName")).toString());
    m_client->setText(item.value(QStringLiteral("ClientName")).toString());
    m_status->setText(item.value(QStringLiteral("Status")).toString());
    m_due->setText(item.value(QStringLiteral("dateForm")).toString());
    m_doctor->setText(m_state == PARENT ? record.value(QStringLiteral("Doctor")).toString()
                                        : item.value(QStringLiteral("FollowOrigin")).toString());
    const QString phone = m_state == PARENT
                              ? Utility::setPhoneString(item.value(QStringLiteral("ClientArea")),
                                                        item.value(QStringLiteral("ClientPhone")))
                              : QString();
    m_lblTelp->setText(phone);
    m_lblTelp->setVisible(!phone.isEmpty());
    const QRgb colour = ReviewColour::ofStatus(shown());
    for (QWidget* part : std::initializer_list<QWidget*>{m_patient, m_status, m_due, m_doctor})
        ReviewColour::paint(part, colour);
}
