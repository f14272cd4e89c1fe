/*
 * Draws a follow-up row in two lines, the base's first line above due date, doctor and phone. The
 * base class keeps the state and status; showRow reads both and fills in what differs between a
 * group and a single follow-up.
 */
#include "view/dashboard/followup/FolloUpDashboardRendererComponent.h"
#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FolloUpDashboardRendererComponent::FolloUpDashboardRendererComponent(QWidget* parent)
    : ReviewGroupRow(QStringLiteral("Follows"), QStringLiteral("AnimalName"), parent)
    , m_due(new QLabel(this))
    , m_doctor(new QLabel(this))
    , m_lblTelp(ReviewRowParts::phoneLink(this)) {
    m_due->setObjectName(QStringLiteral("lblDue"));
    m_doctor->setObjectName(QStringLiteral("lblDoctor"));
    ReviewRowParts::stack(
        this, {firstLine(), ReviewRowParts::line({m_due, m_doctor, m_lblTelp}, m_doctor)});
}

void FolloUpDashboardRendererComponent::showRow(const Record& row, const Record& item) {
    const bool group = currentState() == PARENT;
    m_due->setText(
        DisplayText::of(item.value(QStringLiteral("dateForm")), DisplayText::Breaks::Blanks));
    // A group shows the Doctor text that FollowUpDashboard::shapeGroups put on it, while a single
    // follow-up shows its FollowOrigin in the same label.
    m_doctor->setText(DisplayText::of(group ? row.value(QStringLiteral("Doctor"))
                                            : item.value(QStringLiteral("FollowOrigin")),
                                      DisplayText::Breaks::Blanks));
    // Single follow-ups get an empty number, which also hides the link below, so the phone appears
    // on group rows alone.
    const QString phone = group ? Utility::setPhoneString(item.value(QStringLiteral("ClientArea")),
                                                          item.value(QStringLiteral("ClientPhone")))
                                : QString();
    m_lblTelp->setText(phone);
    m_lblTelp->setVisible(!phone.isEmpty());
    const QRgb colour = ReviewColour::forStatus(status());
    for (QWidget* part : std::initializer_list<QWidget*>{m_patient, m_status, m_due, m_doctor})
        ReviewColour::paint(part, colour);
}
