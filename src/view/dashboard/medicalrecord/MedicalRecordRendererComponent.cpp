#include "view/dashboard/medicalrecord/MedicalRecordRendererComponent.h"

#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString Detail = QStringLiteral("detail");
const QString Records = QStringLiteral("RecentMedical");
const QString Selected = QStringLiteral("selected");

} // namespace

MedicalRecordRendererComponent::MedicalRecordRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_checkStatus(ReviewRowParts::tickBox(this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_client(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_status(new QLabel(this))
    , m_date(new QLabel(this))
    , m_note(new QLabel(this))
    , m_lblTelp(ReviewRowParts::phoneLink(this))
    , m_btnGo(ReviewRowParts::detailArrow(this)) {
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_date->setObjectName(QStringLiteral("lblDate"));
    m_note->setObjectName(QStringLiteral("lNote"));
    m_note->setWordWrap(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addLayout(
        ReviewRowParts::line({m_checkStatus, m_patient, m_client, m_status}, m_client));
    texts->addLayout(ReviewRowParts::line({m_date, m_lblTelp}, m_date));
    texts->addWidget(m_note);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addLayout(texts, 1);
    line->addWidget(m_btnGo, 0, Qt::AlignVCenter);

    ConsumedTap::install(m_checkStatus, [this] {
        m_checkStatus->setChecked(!m_checkStatus->isChecked());
        tickTapped();
    });
    ConsumedTap::install(m_patient, [this] {
        ReviewRowParts::raisePatient(this, shownRecord(), QStringLiteral("AnimalId"));
    });
    ConsumedTap::install(m_client, [this] { ReviewRowParts::raiseOwner(this, shownRecord()); });
    connect(m_btnGo, &QToolButton::clicked, this,
            [this] { toolkit::Events::bubble(this, QStringLiteral("onDetailView"), m_data); });
}

QVariant MedicalRecordRendererComponent::shownRecord() const {
    return ReviewRowParts::shown(m_data);
}

void MedicalRecordRendererComponent::setData(const QVariant& data) {
    if (!ReviewRowParts::isNew(m_data, data))
        return;
    m_data = data;
    const QVariant shownValue = shownRecord();
    const Record shown = Record::from(shownValue);
    m_state = Record::from(data).contains(Detail) ? PARENT : CHILD;
    m_phone = Utility::setPhoneString(shown.value(QStringLiteral("ClientArea")),
                                      shown.value(QStringLiteral("ClientPhone")));
    m_patient->setText(shown.value(QStringLiteral("PetName")).toString());
    m_client->setText(shown.value(QStringLiteral("ClientName")).toString());
    m_status->setText(shown.value(QStringLiteral("Status")).toString());
    m_date->setText(shown.value(QStringLiteral("dateForm")).toString());
    m_note->setText(shown.value(QStringLiteral("Description")).toString());
    m_note->setVisible(!m_note->text().isEmpty());
    m_checkStatus->setChecked(shown.value(Selected).toBool());
    m_lblTelp->setText(m_phone);
    m_lblTelp->setVisible(!m_phone.isEmpty());
    m_btnGo->setVisible(m_state == PARENT);
    const QRgb colour = ReviewColour::ofStatus(shownValue);
    for (QWidget* part : std::initializer_list<QWidget*>{m_patient, m_status, m_date, m_note})
        ReviewColour::paint(part, colour);
}

void MedicalRecordRendererComponent::tickTapped() {
    ReviewRowParts::tick(this, m_data, Records, m_state == PARENT, m_checkStatus->isChecked());
}
