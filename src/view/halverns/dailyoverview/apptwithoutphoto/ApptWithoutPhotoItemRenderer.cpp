/*
 * Shows one appointment as a column: owner and patient links, then date and doctor between two
 * lines, then an upload button. setData stores the row and refreshes the texts, while the three
 * handlers are connected once and read the stored row when they run. None of them opens a screen
 * here: each raises an event from this widget, the links through RecordLinks and the button as
 * "uploadImageClick", for a listener further up.
 */
#include "view/halverns/dailyoverview/apptwithoutphoto/ApptWithoutPhotoItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/ShownDate.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "view/dashboard/ReviewRowParts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ApptWithoutPhotoItemRenderer::ApptWithoutPhotoItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblOwner(ReviewRowParts::rowLink(QStringLiteral("lblOwner"), this))
    , m_lblPatient(ReviewRowParts::patientLink(this))
    , m_lblDate(new QLabel(this))
    , m_lblDoctor(new QLabel(this))
    , m_btnUpload(new QPushButton(tr("Upload Photo"), this)) {
    m_lblDate->setObjectName(QStringLiteral("lblDate"));
    m_lblDoctor->setObjectName(QStringLiteral("lblDoctor"));
    // Keeps server text that looks like markup from being rendered as markup, which the default
    // format would allow.
    for (QLabel* label : {m_lblDate, m_lblDoctor})
        label->setTextFormat(Qt::PlainText);
    m_btnUpload->setObjectName(QStringLiteral("btnUpload"));
    auto* names = new QHBoxLayout;
    names->addWidget(m_lblOwner);
    names->addWidget(m_lblPatient);
    names->addStretch(1);
    auto* first = new QFrame(this);
    first->setFrameShape(QFrame::HLine);
    auto* second = new QFrame(this);
    second->setFrameShape(QFrame::HLine);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(names);
    column->addWidget(first);
    column->addWidget(m_lblDate);
    column->addWidget(m_lblDoctor);
    column->addWidget(second);
    column->addWidget(m_btnUpload);
    // Both links are built at the tap from the current hospital key and the row in m_data, so they
    // follow the row shown and need no new handler when setData replaces it.
    ConsumedTap::install(m_lblOwner, [this] {
        RecordLinks::raise(
            this, RecordLinks::OWNER_CLICK,
            RecordLinks::ownerLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                   Record::from(m_data).value(QStringLiteral("OwnerId"))));
    });
    ConsumedTap::install(m_lblPatient, [this] {
        RecordLinks::raise(
            this, RecordLinks::PATIENT_CLICK,
            RecordLinks::patientLink(ModelLocator::getInstance()->HOSPITAL_KEY(),
                                     Record::from(m_data).value(QStringLiteral("PatientId"))));
    });
    // The whole row travels with the event, because ApptWithoutPotosView passes it on as the data
    // of ChangePhoto, which takes PatientId from it.
    connect(m_btnUpload, &QPushButton::clicked, this,
            [this] { toolkit::Events::bubble(this, QStringLiteral("uploadImageClick"), m_data); });
}

void ApptWithoutPhotoItemRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    RecordLinks::showName(m_lblOwner, DisplayText::of(row.value(QStringLiteral("OwnerName")),
                                                      DisplayText::Breaks::Blanks));
    RecordLinks::showName(m_lblPatient, DisplayText::of(row.value(QStringLiteral("PatientName")),
                                                        DisplayText::Breaks::Blanks));
    // Date and time are separate fields but are formatted as one text: "5/6" and "9:00" are joined
    // to "5/6 9:00". With both missing, dayAndTimeOf gets a single blank and not an empty string.
    m_lblDate->setText(ShownDate::dayAndTimeOf(row.value(QStringLiteral("StartDate")).toString() +
                                               QLatin1Char(' ') +
                                               row.value(QStringLiteral("StartTime")).toString()));
    m_lblDoctor->setText(
        DisplayText::of(row.value(QStringLiteral("DoctorName")), DisplayText::Breaks::Blanks));
}
