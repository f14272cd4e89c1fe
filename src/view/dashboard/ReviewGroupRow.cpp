/*
 * Draws one row of a grouped review list and keeps its tick in step with the record behind it.
 * setData() stores the record, derives from it whether the row is a group or an item, fills the
 * shared widgets and lastly lets the subclass fill its own through showRow(). The tap handlers
 * read the stored record when they run, so they are installed once and serve each record the row
 * is given later.
 */
#include "view/dashboard/ReviewGroupRow.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

ReviewGroupRow::ReviewGroupRow(const QString& itemsField, const QString& patientNameField,
                               QWidget* parent)
    : QWidget(parent)
    , m_checkStatus(ReviewRowParts::tickBox(this))
    , m_patient(ReviewRowParts::patientLink(this))
    , m_client(ReviewRowParts::rowLink(QStringLiteral("lblClient"), this))
    , m_status(new QLabel(this))
    , m_itemsField(itemsField)
    , m_patientNameField(patientNameField) {
    m_status->setObjectName(QStringLiteral("lblStatus"));
    // The tap is consumed, so the handler flips the box itself. The flip comes first because
    // tick() is passed the box's new value.
    ConsumedTap::install(m_checkStatus, [this] {
        m_checkStatus->setChecked(!m_checkStatus->isChecked());
        ReviewRowParts::tick(this, m_data, m_itemsField, m_state == PARENT,
                             m_checkStatus->isChecked());
    });
    ConsumedTap::install(m_patient, [this] {
        ReviewRowParts::raisePatient(this, shown(), QStringLiteral("AnimalId"));
    });
    ConsumedTap::install(m_client, [this] { ReviewRowParts::raiseOwner(this, shown()); });
}

QVariant ReviewGroupRow::shown() const {
    return ReviewRowParts::shown(m_data);
}

// For a group, the first pending item decides; with none pending, the status of its `detail` is
// used. Items Reviewed, Pending, Reviewed therefore give Pending, whatever the `detail` says.
QVariant ReviewGroupRow::status() const {
    const QString field = QStringLiteral("Status");
    if (m_state == PARENT)
        for (const QVariant& item : Record::from(m_data).value(m_itemsField).toList())
            if (ReviewColour::isPending(Record::from(item).value(field)))
                return Record::from(item).value(field);
    return Record::from(shown()).value(field);
}

QLayout* ReviewGroupRow::firstLine() const {
    return ReviewRowParts::line({m_checkStatus, m_patient, m_client, m_status}, m_client);
}

void ReviewGroupRow::setData(const QVariant& data) {
    if (!ReviewRowParts::isNew(m_data, data))
        return;
    // Stored before anything else, as shown() and status() read it.
    m_data = data;
    const Record row = Record::from(data);
    // The presence of the key decides, not its value. It must be set before status() is called
    // below, which treats groups and items differently.
    m_state = row.contains(QStringLiteral("detail")) ? PARENT : CHILD;
    const Record item = Record::from(shown());
    m_checkStatus->setChecked(item.value(QStringLiteral("selected")).toBool());
    using Breaks = DisplayText::Breaks;
    RecordLinks::showName(m_patient,
                          DisplayText::of(item.value(m_patientNameField), Breaks::Blanks));
    RecordLinks::showName(
        m_client, DisplayText::of(item.value(QStringLiteral("ClientName")), Breaks::Blanks));
    m_status->setText(CodeWords::status(status()));
    showRow(row, item);
}
