/*
 * Shows one health-log entry as a row and turns taps on its parts into events. setData stores the
 * entry and fills the widgets; the tap handlers installed in the constructor read that stored
 * entry again when they fire, so they act on whatever entry was set last. The client and patient
 * raise link events, the phone starts a call, and the tick goes through tickTapped, which updates
 * the entry before bubbling.
 */
#include "view/halverns/healthlog/HealthLogRendererComp.h"

#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/halverns/healthlog/HealthLogEntry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace halverns {

namespace {
const QString SELECTED = QStringLiteral("selected");
} // namespace

HealthLogRendererComp::HealthLogRendererComp(QWidget* parent)
    : QWidget(parent)
    , m_check(new QCheckBox(this))
    , m_client(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_patient(ReviewRowParts::rowLink(QStringLiteral("lblPatient"), this))
    , m_date(new QLabel(this))
    , m_phone(ReviewRowParts::rowLink(QStringLiteral("lblPhone"), this))
    , m_arrow(new QToolButton(this)) {
    m_check->setObjectName(QStringLiteral("checkStatus"));
    m_date->setObjectName(QStringLiteral("lblDate"));
    m_date->setTextFormat(Qt::PlainText);
    // Wrapping works together with the stretch of 1 given to this label below: it takes the spare
    // width and breaks its text, while the phone button has no stretch.
    m_date->setWordWrap(true); // the time goes under the day rather than the phone being cut
    m_arrow->setObjectName(QStringLiteral("btnGo"));
    m_arrow->setIcon(ImageProxy::arrowBlue());
    m_arrow->setAutoRaise(true);
    // The arrow takes no mouse events of its own, so a tap on it lands on the widget beneath, as a
    // tap on the row does.
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont bold = m_client->font();
    bold.setBold(true);
    m_client->setFont(bold);

    auto* names = new QHBoxLayout;
    names->addWidget(m_client);
    names->addWidget(m_patient, 1);
    auto* second = new QHBoxLayout;
    second->addWidget(m_date, 1);
    second->addWidget(m_phone);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addLayout(names);
    texts->addLayout(second);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_check, 0, Qt::AlignVCenter);
    line->addLayout(texts, 1);
    line->addWidget(m_arrow, 0, Qt::AlignVCenter);

    // The handler flips the box itself, and does so before tickTapped, which reads the new state
    // from the box. In the other order the old state would be written and bubbled.
    ConsumedTap::install(m_check, [this] {
        m_check->setChecked(!m_check->isChecked());
        tickTapped();
    });
    ConsumedTap::install(m_patient, [this] {
        const Record entry = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::PATIENT_CLICK,
                           RecordLinks::patientLink(entry.value(QStringLiteral("HospitalId")),
                                                    entry.value(QStringLiteral("AnimalId"))));
    });
    ConsumedTap::install(m_client, [this] {
        const Record entry = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                           RecordLinks::ownerLink(entry.value(QStringLiteral("HospitalId")),
                                                  entry.value(QStringLiteral("ClientId"))));
    });
    // The phone's tap goes on to the row as well.
    connect(m_phone, &QPushButton::clicked, this,
            [this] { RecordLinks::callPhone(m_phone->text()); });
}

// setChecked here does not reach tickTapped, which only the tap handler calls, so showing an entry
// that is already ticked bubbles nothing.
void HealthLogRendererComp::setData(const QVariant& data) {
    m_data = data;
    const Record entry = Record::from(data);
    m_check->setChecked(entry.value(SELECTED).toBool());
    m_client->setText(
        DisplayText::of(entry.value(QStringLiteral("ClientName")), DisplayText::Breaks::Blanks));
    m_patient->setText(
        DisplayText::of(entry.value(QStringLiteral("AnimalName")), DisplayText::Breaks::Blanks));
    m_date->setText(HealthLogEntry::dateText(HealthLogEntry::dateOf(entry)));
    RecordLinks::showName(m_phone,
                          Utility::setPhoneString(entry.value(QStringLiteral("ClientArea")),
                                                  entry.value(QStringLiteral("ClientPhone"))));
}

void HealthLogRendererComp::tickTapped() {
    // Without a record there is nothing to write the tick to, so no event is bubbled either,
    // although the box has already flipped.
    if (!Record::isRecord(m_data))
        return;
    Record entry = Record::from(m_data);
    // m_data is not assigned again, so the tick reaches the row's entry through the object that
    // Record shares with it. The write comes before the bubble so that a listener finds the entry
    // up to date.
    entry.set(SELECTED, m_check->isChecked());
    toolkit::Events::bubble(this, m_tickEvent, m_check->isChecked());
}

} // namespace halverns
