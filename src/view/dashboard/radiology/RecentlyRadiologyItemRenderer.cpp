/*
 * Builds the row's widgets once and rewrites their text, visibility and colour when a new record
 * arrives, so one widget can show a group now and a single study later. setData stores the record
 * in m_data and the rest works from it: shown() gives the study to display, and the tap handlers
 * read the record at the moment of the tap. Taps leave the row as events or through
 * ReviewRowParts; no screen is opened here. A group is told from a single study by the presence of
 * `detail`.
 */
#include "view/dashboard/radiology/RecentlyRadiologyItemRenderer.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/RowCopy.h"
#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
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
} // namespace

RecentlyRadiologyItemRenderer::RecentlyRadiologyItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_checkStatus(ReviewRowParts::tickBox(this))
    , m_owner(ReviewRowParts::rowLink(QStringLiteral("lblOwner"), this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_study(new QLabel(this))
    , m_status(new QLabel(this))
    , m_phone(ReviewRowParts::phoneLink(this))
    , m_associate(ReviewRowParts::associateLink(this))
    , m_btnGo(ReviewRowParts::detailArrow(this)) {
    m_study->setObjectName(QStringLiteral("lblStudy"));
    m_status->setObjectName(QStringLiteral("lblStatus"));
    ReviewRowParts::stack(
        this,
        {ReviewRowParts::line({m_checkStatus, m_patient, m_owner, m_status}, m_owner),
         ReviewRowParts::line({m_study, m_phone, m_associate}, m_study)},
        m_btnGo);

    // A study of no known patient is there to be associated: a tap on its row does that.
    toolkit::ListView::markMainLink(m_associate);
    // The handler turns the box over itself, then passes the new state on: an unticked box becomes
    // ticked and tick receives true. Reading isChecked before the flip would report the old state.
    ConsumedTap::install(m_checkStatus, [this] {
        m_checkStatus->setChecked(!m_checkStatus->isChecked());
        ReviewRowParts::tick(this, m_data, {}, false, m_checkStatus->isChecked());
    });
    // An empty or non-numeric ClientId converts to 0, and then the tap raises nothing.
    ConsumedTap::install(m_owner, [this] {
        if (Record::from(shown()).value(QStringLiteral("ClientId")).toDouble() != 0)
            ReviewRowParts::raiseOwner(this, shown());
    });
    ConsumedTap::install(m_patient, [this] {
        if (Record::from(shown()).value(QStringLiteral("PetClinicId")).toDouble() != 0)
            ReviewRowParts::raisePatient(this, shown(), QStringLiteral("PetClinicId"));
    });
    // The arrow hands on the group's whole study list, so it reads m_data and not the one study
    // from shown().
    connect(m_btnGo, &QToolButton::clicked, this, [this] {
        toolkit::Events::bubble(this, QStringLiteral("onDetailView"),
                                Record::from(m_data).value(QStringLiteral("RecentStudies")));
    });
    connect(m_associate, &QPushButton::clicked, this, [this] {
        toolkit::Events::bubble(this, QStringLiteral("gotoAssociatedLabwork"),
                                associationRecord(m_data));
    });
}

QVariant RecentlyRadiologyItemRenderer::shown() const {
    return ReviewRowParts::shown(m_data);
}

// Works on a deep copy so that the added fields do not end up in the list's own row. The Record
// shares its data with `copy`, so what is written through it is returned. A group whose detail has
// PetId 7 comes back with PetId 7 at its top level; a single study keeps its own ids.
QVariant RecentlyRadiologyItemRenderer::associationRecord(const QVariant& row) {
    const QVariant copy = RowCopy::deep(row);
    Record record = Record::from(copy);
    if (record.contains(Detail)) {
        const Record study = Record::from(record.value(Detail));
        for (const char* field : {"PetId", "PetName", "HospitalId"})
            record.set(QString::fromLatin1(field), study.value(QString::fromLatin1(field)));
    }
    record.set(QStringLiteral("IsRadiology"), true);
    return copy;
}

// Without a StudyName on the shown study the names come from its Studies list, empty ones left
// out: Thorax, an empty name and Pelvis give "Thorax, Pelvis".
QString RecentlyRadiologyItemRenderer::studyNames(const QVariant& row) {
    const Record study = Record::from(ReviewRowParts::shown(row));
    QStringList names{study.value(QStringLiteral("StudyName")).toString()};
    if (names.first().isEmpty()) {
        names.clear();
        for (const QVariant& item : study.value(QStringLiteral("Studies")).toList())
            names << Record::from(item).value(QStringLiteral("StudyName")).toString();
        names.removeAll(QString());
    }
    return DisplayText::of(names.join(QStringLiteral(", ")), DisplayText::Breaks::Blanks);
}

void RecentlyRadiologyItemRenderer::setData(const QVariant& data) {
    if (!ReviewRowParts::isNew(m_data, data))
        return;
    // Stored after isNew has compared it with the former row and before shown(), which reads it.
    m_data = data;
    const bool group = Record::from(data).contains(Detail);
    const Record study = Record::from(shown());
    m_colorText = ReviewColour::of(shown());
    const bool matched = study.value(QStringLiteral("PetClinicId")).toDouble() != 0;
    m_checkStatus->setChecked(Record::from(data).value(QStringLiteral("selected")).toBool());
    m_patient->setText(
        DisplayText::of(study.value(QStringLiteral("PetName")), DisplayText::Breaks::Blanks));
    RecordLinks::showName(m_owner, DisplayText::of(study.value(QStringLiteral("PetOwner")),
                                                   DisplayText::Breaks::Blanks));
    // Tests the text showName has just set, so the two must stay in this order.
    m_owner->setVisible(group && !m_owner->text().isEmpty());
    m_study->setText(studyNames(data));
    m_status->setText(CodeWords::status(study.value(QStringLiteral("Status"))));
    const QString phone = Utility::setPhoneString(study.value(QStringLiteral("ClientArea")),
                                                  study.value(QStringLiteral("ClientPhone")));
    m_phone->setText(phone);
    // The phone needs a matched patient and the associate link an unmatched one, so a row never
    // offers both.
    m_phone->setVisible(group && matched && !phone.isEmpty());
    m_associate->setVisible(!matched);
    m_btnGo->setVisible(group);
    for (QWidget* part : std::initializer_list<QWidget*>{m_patient, m_owner, m_study, m_status})
        ReviewColour::paint(part, m_colorText);
}
