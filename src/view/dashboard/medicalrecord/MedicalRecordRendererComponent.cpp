/*
 * Draws one row of the medical record lists by adding a date, a phone link, a note and an arrow to
 * what ReviewGroupRow provides. The constructor lays the parts out once, and showRow fills them
 * for the record at hand. The arrow bubbles an event with the row's data, which leaves opening a
 * screen to the list.
 */
#include "view/dashboard/medicalrecord/MedicalRecordRendererComponent.h"
#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewColour.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

MedicalRecordRendererComponent::MedicalRecordRendererComponent(QWidget* parent)
    : ReviewGroupRow(QStringLiteral("RecentMedical"), QStringLiteral("PetName"), parent)
    , m_date(new QLabel(this))
    , m_note(new QLabel(this))
    , m_lblTelp(ReviewRowParts::phoneLink(this))
    , m_btnGo(ReviewRowParts::detailArrow(this)) {
    m_date->setObjectName(QStringLiteral("lblDate"));
    m_note->setObjectName(QStringLiteral("lNote"));
    m_note->setWordWrap(true);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addLayout(firstLine());
    texts->addLayout(ReviewRowParts::line({m_date, m_lblTelp}, m_date));
    texts->addWidget(m_note);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the texts all spare width, so the arrow keeps its own size at the
    // edge.
    line->addLayout(texts, 1);
    line->addWidget(m_btnGo, 0, Qt::AlignVCenter);

    // data() is read at the tap, so the event carries what the row holds then: the whole group,
    // not just its first record.
    connect(m_btnGo, &QToolButton::clicked, this,
            [this] { toolkit::Events::bubble(this, QStringLiteral("onDetailView"), data()); });
}

// Every text, visibility and colour is set on each call, so nothing stays behind from an earlier
// record. currentState() and status() must already match the new row when this runs.
void MedicalRecordRendererComponent::showRow(const Record&, const Record& item) {
    m_phone = Utility::setPhoneString(item.value(QStringLiteral("ClientArea")),
                                      item.value(QStringLiteral("ClientPhone")));
    // The text was prepared by MedicalRecordView::shapeGroups; no date is formatted here.
    m_date->setText(
        DisplayText::of(item.value(QStringLiteral("dateForm")), DisplayText::Breaks::Blanks));
    m_note->setText(DisplayText::of(item.value(QStringLiteral("Description"))));
    // Hidden parts take no room in the layout, so a record without a note gets a shorter row.
    m_note->setVisible(!m_note->text().isEmpty());
    m_lblTelp->setText(m_phone);
    m_lblTelp->setVisible(!m_phone.isEmpty());
    m_btnGo->setVisible(currentState() == PARENT);
    const QRgb colour = ReviewColour::forStatus(status());
    for (QWidget* part : std::initializer_list<QWidget*>{m_patient, m_status, m_date, m_note})
        ReviewColour::paint(part, colour);
}
