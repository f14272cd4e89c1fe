/*
 * Builds a row for an imaging study and turns taps on it into events or an opened image. The row
 * has three tap targets: the tick box, the image link and the study part that surrounds the link.
 * setData() fills the labels from the record, while the tick handler writes back to that record,
 * so the tick state lives in the data and not in the widget. The list's owner reacts to the
 * bubbled events.
 */
#include "view/record/petinfo/radiology/PetRadiologyItemRendererComponent.h"

#include "helper/CodeWords.h"
#include "helper/component/ConsumedTap.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "toolkit/UrlOpener.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/SectionText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

PetRadiologyItemRendererComponent::PetRadiologyItemRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_checkBox(new QCheckBox(this))
    , m_study(new QWidget(this))
    , m_name(SectionText::line(QStringLiteral("lblStudyName"), m_study))
    , m_modality(SectionText::line(QStringLiteral("lblModality"), m_study))
    , m_date(SectionText::line(QStringLiteral("lblDate"), m_study))
    , m_status(SectionText::line(QStringLiteral("lblStatus"), m_study))
    , m_imageCount(SectionText::line(QStringLiteral("lblImageCount"), m_study))
    , m_imageLink(ReviewRowParts::rowLink(QStringLiteral("lblImageLink"), m_study)) {
    m_checkBox->setObjectName(QStringLiteral("checkStatus"));
    // The box gets a minimum of 48 by 48 so that it is large enough to hit with a finger.
    m_checkBox->setMinimumSize(48, 48);
    m_study->setObjectName(QStringLiteral("studyPart"));
    m_name->setProperty("styleName", QStringLiteral("name"));
    m_imageLink->setText(tr("View Images"));
    auto* arrow = new QLabel(m_study);
    arrow->setObjectName(QStringLiteral("arrow"));
    arrow->setPixmap(ImageProxy::arrowBlue());
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* first = new QHBoxLayout;
    first->addWidget(m_name, 1);
    first->addWidget(m_status);
    texts->addLayout(first);
    auto* second = new QHBoxLayout;
    second->setSpacing(12);
    second->addWidget(m_modality);
    second->addWidget(m_date, 1);
    texts->addLayout(second);
    auto* third = new QHBoxLayout;
    third->addWidget(m_imageCount, 1);
    third->addWidget(m_imageLink);
    texts->addLayout(third);
    auto* study = new QHBoxLayout(m_study);
    study->setContentsMargins(0, 0, 0, 0);
    study->addLayout(texts, 1);
    study->addWidget(arrow, 0, Qt::AlignVCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_checkBox, 0, Qt::AlignVCenter);
    row->addWidget(m_study, 1);

    ConsumedTap::install(m_checkBox, [this] {
        // The handler flips the box itself and then stores the new state under "selected", the key
        // from which setData() restores it. This comes before the event bubbles, so a listener
        // that looks for ticked rows finds the new state.
        m_checkBox->setChecked(!m_checkBox->isChecked());
        Record(Record::from(m_data)).set(QStringLiteral("selected"), m_checkBox->isChecked());
        toolkit::Events::bubble(this, QStringLiteral("SelectionChange"));
    });
    // The link is a child of m_study, which has a tap handler of its own, so the link needs a
    // separate one to open the image instead of the detail screen.
    ConsumedTap::install(m_imageLink, [this] {
        const QString address = firstImage(m_data);
        // A study without images, or whose first image has no "Link", gives an empty address, and
        // nothing is opened.
        if (!address.isEmpty())
            toolkit::UrlOpener::open(address);
    });
    // m_data is read when the tap happens, so the event carries the study the row shows at that
    // time.
    ConsumedTap::install(
        m_study, [this] { toolkit::Events::bubble(this, QStringLiteral("onDetailView"), m_data); });
}

QString PetRadiologyItemRendererComponent::firstImage(const QVariant& study) {
    const QVariantList images = Record::from(study).value(QStringLiteral("Images")).toList();
    if (images.isEmpty())
        return {};
    return Record::from(images.first()).value(QStringLiteral("Link")).toString();
}

void PetRadiologyItemRendererComponent::setData(const QVariant& data) {
    m_data = data;
    const Record study = Record::from(data);
    const int images = int(study.value(QStringLiteral("Images")).toList().size());
    m_hasImages = images > 0;
    // Setting the box from code does not run the tap handler, so filling a row sends no
    // "SelectionChange".
    m_checkBox->setChecked(study.value(QStringLiteral("selected")).toBool());
    m_name->setText(RecordText::shown(study, QStringLiteral("StudyName")));
    m_modality->setText(CodeWords::modality(study.value(QStringLiteral("Modality"))));
    m_date->setText(RecordText::dateText(study.value(QStringLiteral("StudyDate"))));
    m_status->setText(CodeWords::status(study.value(QStringLiteral("Status"))));
    // The count picks the wording: 0 gives "No images", 1 gives "1 image" and 3 gives "3 images".
    m_imageCount->setText(m_hasImages ? (images == 1 ? tr("1 image") : tr("%1 images").arg(images))
                                      : tr("No images"));
    // A study with images is marked by its link.
    m_imageLink->setVisible(m_hasImages);
    setProperty("hasImages", m_hasImages);
    // Qt does not re-evaluate style sheet rules when a dynamic property changes. Unpolishing and
    // polishing applies the rules that depend on "hasImages", which matters when the row is given
    // another study.
    style()->unpolish(this);
    style()->polish(this);
}
