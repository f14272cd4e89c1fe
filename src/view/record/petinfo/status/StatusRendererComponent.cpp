/*
 * Ties a check box to the Selected field of a row's record. setData copies the record into the
 * box, and a click writes the box back into the record, then announces the change to the widgets
 * above.
 */
#include "view/record/petinfo/status/StatusRendererComponent.h"

#include "helper/DisplayText.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"

#include <QCheckBox>
#include <QHBoxLayout>

StatusRendererComponent::StatusRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_check(new QCheckBox(this)) {
    m_check->setObjectName(QStringLiteral("check"));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_check);
    // Listens to clicked and not to toggled: setChecked in setData does not emit clicked, so
    // showing a row neither writes to it nor announces a change.
    connect(m_check, &QCheckBox::clicked, this, [this](bool ticked) {
        if (!Record::isRecord(m_data))
            return;
        // Set before the event goes out, so a listener already finds the new value in the row.
        Record::from(m_data).set(QStringLiteral("Selected"), ticked);
        toolkit::Events::bubble(this, QStringLiteral("selectionChange"));
    });
}

void StatusRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_check->setText(
        DisplayText::of(row.value(QStringLiteral("StatusName")), DisplayText::Breaks::Blanks));
    m_check->setChecked(row.value(QStringLiteral("Selected")).toBool());
}
