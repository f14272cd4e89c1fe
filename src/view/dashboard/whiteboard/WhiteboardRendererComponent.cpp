/*
 * Shows one whiteboard entry as a line of names and date above a wrapping note. The widgets are
 * built once; setData stores the entry and rewrites the texts, and the tap handlers read the
 * client and animal ids from that stored entry at the moment of the tap.
 */
#include "view/dashboard/whiteboard/WhiteboardRendererComponent.h"

#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "platform/amf/Record.h"
#include "toolkit/FlowLine.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/dashboard/WidgetRowParts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

WhiteboardRendererComponent::WhiteboardRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_lblClientName(ReviewRowParts::rowLink(QStringLiteral("lblClientName"), this))
    , m_lblPetName(ReviewRowParts::patientLink(this))
    , m_lblDate(WidgetRowParts::rowText(QStringLiteral("lblDate"), this))
    , m_lblNote(WidgetRowParts::rowText(QStringLiteral("lblNote"), this)) {
    // The link comes from a shared factory, so it is given this row's own object name here.
    m_lblPetName->setObjectName(QStringLiteral("lblPetName"));
    m_lblNote->setWordWrap(true);
    // A long name pushes the date below it rather than against it; the names' links keep to
    // their own text, and the room between them and the date is nobody's.
    auto* upper = new toolkit::FlowLine;
    upper->setSpacing(8);
    upper->addPart(m_lblPetName);
    upper->addPart(m_lblClientName);
    upper->addPart(new QWidget(this), true);
    upper->addPart(m_lblDate);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(upper);
    column->addWidget(m_lblNote);

    ConsumedTap::install(m_lblClientName, [this] {
        WidgetRowParts::raiseOwner(this, m_data, QStringLiteral("ClientId"));
    });
    ConsumedTap::install(m_lblPetName, [this] {
        WidgetRowParts::raisePatient(this, m_data, QStringLiteral("AnimalId"));
    });
}

void WhiteboardRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record entry = Record::from(data);
    m_lblClientName->setText(
        DisplayText::of(entry.value(QStringLiteral("ClientName")), DisplayText::Breaks::Blanks));
    m_lblPetName->setText(
        DisplayText::of(entry.value(QStringLiteral("AnimalName")), DisplayText::Breaks::Blanks));
    const QVariant start = entry.value(QStringLiteral("ActivityStart"));
    // An entry without a start shows a blank date instead of passing a null to dateText.
    m_lblDate->setText(start.isNull() ? QString() : WidgetRowParts::dateText(start));
    QString note = entry.value(QStringLiteral("ActivityDescription")).toString();
    const int quantity = entry.value(QStringLiteral("ActivityQty")).toInt();
    // A missing or non-numeric quantity reads as 0 and adds nothing, and neither does 1; a note
    // "Bath" with quantity 3 becomes "Bath (x3)".
    if (quantity > 1)
        note += tr(" (x%1)").arg(quantity);
    m_lblNote->setText(DisplayText::of(note));
}
