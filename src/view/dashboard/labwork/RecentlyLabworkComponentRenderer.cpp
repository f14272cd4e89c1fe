/*
 * Draws a recent lab test, or a group of tests through its `detail` test, and turns taps into
 * events that bubble to the screen. setData keeps the record and derives the state and colour from
 * it; the tap handlers read these later, so they follow what the row last showed. stateOf
 * separates groups from single tests and matched from unmatched patients, which decides between
 * the detail arrow and the associate link.
 */
#include "view/dashboard/labwork/RecentlyLabworkComponentRenderer.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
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
const QString Tests = QStringLiteral("RecentLabTest");
const QString Selected = QStringLiteral("selected");

// The presence of `detail` alone marks a group; its value and the number of tests play no part.
bool isGroup(const Record& record) {
    return record.contains(Detail);
}
} // namespace

RecentlyLabworkComponentRenderer::RecentlyLabworkComponentRenderer(QWidget* parent)
    : QWidget(parent)
    , m_checkStatus(ReviewRowParts::tickBox(this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_client(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_status(new QLabel(this))
    , m_txtLabwork(ReviewRowParts::rowLink(QStringLiteral("txtLabwork"), this))
    , m_lblTelp(ReviewRowParts::phoneLink(this))
    , m_associate(ReviewRowParts::associateLink(this))
    , m_btnGo(ReviewRowParts::detailArrow(this)) {
    m_status->setObjectName(QStringLiteral("lblStatus"));

    ReviewRowParts::stack(
        this,
        {ReviewRowParts::line({m_checkStatus, m_patient, m_client, m_status}, m_client),
         ReviewRowParts::line({m_txtLabwork, m_lblTelp, m_associate}, m_txtLabwork)},
        m_btnGo);

    // The tick box and the names keep their taps from the list.
    ConsumedTap::install(m_checkStatus, [this] {
        // The consumed tap does not reach the box's own click handling, so the row flips the tick
        // itself, and does so before tickTapped reads it.
        m_checkStatus->setChecked(!m_checkStatus->isChecked());
        tickTapped();
    });
    ConsumedTap::install(m_patient, [this] { patientTapped(); });
    ConsumedTap::install(m_client, [this] { ownerTapped(); });
    connect(m_btnGo, &QToolButton::clicked, this, [this] { arrowTapped(); });
    connect(m_txtLabwork, &QPushButton::clicked, this, [this] { testTapped(); });
    connect(m_associate, &QPushButton::clicked, this, [this] { associateTapped(); });
}

// A missing or non-numeric PetClinicId converts to 0 and so counts as unassociated, just like a
// stored 0.
QString RecentlyLabworkComponentRenderer::stateOf(const QVariant& value) {
    const Record record = Record::from(value);
    if (!isGroup(record))
        return record.value(QStringLiteral("PetClinicId")).toDouble() == 0 ? CHILD_UNASSOCIATED
                                                                           : CHILD;
    // A group is unassociated only when it holds exactly one test and that one has no patient. Two
    // tests with PetClinicId 0 still give PARENT, as does an empty list.
    const QVariantList tests = record.value(Tests).toList();
    if (tests.size() == 1 &&
        Record::from(tests.first()).value(QStringLiteral("PetClinicId")).toDouble() == 0)
        return PARENT_UNASSOCIATED;
    return PARENT;
}

// The test the row speaks for: a group's `detail`, or the record itself when it is a single test.
// It reads m_data, so setData has to store the new record before calling it.
QVariant RecentlyLabworkComponentRenderer::shownTest() const {
    const Record record = Record::from(m_data);
    return isGroup(record) ? record.value(Detail) : m_data;
}

void RecentlyLabworkComponentRenderer::setData(const QVariant& data) {
    // Data that isNew turns down leaves the texts, state and colour as they are.
    if (!ReviewRowParts::isNew(m_data, data))
        return;
    m_data = data;
    const Record record = Record::from(data);
    const Record test = Record::from(shownTest());
    const bool group = isGroup(record);
    m_state = stateOf(data);
    // The colour is kept as well as painted, because the patient and owner taps are decided by it.
    m_colorText = ReviewColour::of(QVariant::fromValue(test));
    const bool unmatched = m_state == PARENT_UNASSOCIATED || m_state == CHILD_UNASSOCIATED;

    m_patient->setText(
        DisplayText::of(test.value(QStringLiteral("PetName")), DisplayText::Breaks::Blanks));
    m_client->setText(
        DisplayText::of(test.value(QStringLiteral("PetOwner")), DisplayText::Breaks::Blanks));
    m_status->setText(CodeWords::status(test.value(QStringLiteral("Status"))));
    const QString date = test.value(QStringLiteral("TestDate")).toString();
    const QString name = test.value(QStringLiteral("TestName")).toString();
    // The separator is added only with a date, so an undated test shows its bare name without a
    // trailing dash.
    m_txtLabwork->setText(date.isEmpty() ? name : name + QStringLiteral(" - ") + date);
    // This makes a difference for an unassociated group alone: its tick is read from the group
    // record, while an ordinary group's is read from its `detail` test. For single tests both are
    // the same record. tickTapped draws the same line by passing true just for PARENT.
    m_checkStatus->setChecked(
        (m_state == PARENT || m_state == CHILD ? test : record).value(Selected).toBool());
    // A single test gets an empty number, which keeps its phone link hidden.
    m_phone = group ? Utility::setPhoneString(test.value(QStringLiteral("ClientArea")),
                                              test.value(QStringLiteral("ClientPhone")))
                    : QString();
    m_lblTelp->setText(m_phone);
    m_lblTelp->setVisible(group && !m_phone.isEmpty());
    // The associate link and the arrow exclude each other: an unmatched row offers linking to a
    // patient, any other row offers its details.
    m_associate->setVisible(unmatched);
    m_btnGo->setVisible(!unmatched);
    for (QWidget* part :
         std::initializer_list<QWidget*>{m_patient, m_client, m_status, m_txtLabwork})
        ReviewColour::paint(part, m_colorText);
}

void RecentlyLabworkComponentRenderer::tickTapped() {
    ReviewRowParts::tick(this, m_data, Tests, m_state == PARENT, m_checkStatus->isChecked());
}

// A group of two or more tests asks for its list. A group of one, or a single test with no
// RecentLabTest list, goes straight to the test.
void RecentlyLabworkComponentRenderer::arrowTapped() {
    const Record record = Record::from(m_data);
    if (record.value(Tests).toList().size() > 1) {
        toolkit::Events::bubble(this, QStringLiteral("onDetailView"), m_data);
        return;
    }
    testTapped();
}

void RecentlyLabworkComponentRenderer::testTapped() {
    const QVariant test = shownTest();
    // A test without a patient opens nothing. This also holds for a larger group whose `detail`
    // test has PetClinicId 0, although its arrow still opens the list.
    if (Record::from(test).value(QStringLiteral("PetClinicId")).toDouble() == 0)
        return;
    // The whole row record goes along as `group`, giving the receiver the sibling tests; for a
    // single test both entries are the same record.
    toolkit::Events::bubble(
        this, QStringLiteral("gotoDetailLabwork"),
        QVariant::fromValue(Record::fromMap(
            {{QStringLiteral("selectedItem"), test}, {QStringLiteral("group"), m_data}})));
}

// The owner link answers only while the row has the Pending colour; in any other colour the tap is
// still kept from the list but raises nothing.
void RecentlyLabworkComponentRenderer::ownerTapped() {
    if (m_colorText != ReviewColour::Pending)
        return;
    ReviewRowParts::raiseOwner(this, shownTest());
}

void RecentlyLabworkComponentRenderer::patientTapped() {
    // On top of the Pending colour a patient is needed, so an unmatched test raises no patient
    // event even though its owner link can still work.
    const QVariant petId = Record::from(shownTest()).value(QStringLiteral("PetClinicId"));
    if (m_colorText != ReviewColour::Pending || petId.toDouble() == 0)
        return;
    ReviewRowParts::raisePatient(this, shownTest(), QStringLiteral("PetClinicId"));
}

// The full row record is sent, so for a group the receiver gets the group and not its `detail`
// test.
void RecentlyLabworkComponentRenderer::associateTapped() {
    toolkit::Events::bubble(this, QStringLiteral("gotoAssociatedLabwork"), m_data);
}
