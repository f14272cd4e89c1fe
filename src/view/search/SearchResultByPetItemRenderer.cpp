/*
 * Lays out one patient row and ties its labels to links and a phone call. setData is the single
 * place where the row, the formatted phone and the red mark change; the tap handlers installed in
 * the constructor read those members when they run, so they follow whatever row was set last.
 * statusWord and weightText read back the label texts, which are the only copy of those values.
 */
#include "view/search/SearchResultByPetItemRenderer.h"

#include "helper/DisplayText.h"
#include "helper/Utility.h"
#include "helper/component/ConsumedTap.h"
#include "helper/viewerbase/RecordLinks.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "view/record/RecordText.h"
#include "view/search/SearchResultFilter.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>

SearchResultByPetItemRenderer::SearchResultByPetItemRenderer(QWidget* parent)
    : QWidget(parent)
    , m_lblName(new QLabel(this))
    , m_lblStatus(new QLabel(this))
    , m_lblOwner(new QLabel(this))
    , m_lblPhone(new QLabel(this))
    , m_lblWeight(new QLabel(this))
    , m_lblLink(new QLabel(this)) {
    m_lblName->setObjectName(QStringLiteral("lblPatientName"));
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblOwner->setObjectName(QStringLiteral("lblOwnerName"));
    m_lblPhone->setObjectName(QStringLiteral("lblPhone"));
    m_lblWeight->setObjectName(QStringLiteral("lblWeight"));
    m_lblLink->setObjectName(QStringLiteral("lblPetLink"));
    m_lblLink->setPixmap(ImageProxy::arrowBlue());
    for (QLabel* label : {m_lblName, m_lblStatus, m_lblOwner, m_lblPhone, m_lblWeight})
        label->setTextFormat(Qt::PlainText);
    m_lblName->setProperty("styleName", QStringLiteral("strongLink"));
    m_lblOwner->setProperty("styleName", QStringLiteral("link"));
    m_lblPhone->setProperty("styleName", QStringLiteral("link"));
    m_lblWeight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Shared by the name and the arrow, so both open the same patient. The ids are taken from
    // m_data at tap time because the widget may hold no row yet when the handler is installed.
    const auto patientClick = [this] {
        const Record row = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::PATIENT_CLICK,
                           RecordLinks::patientLink(row.value(QStringLiteral("HospitalId")),
                                                    row.value(QStringLiteral("AnimalId"))));
    };
    ConsumedTap::install(m_lblName, patientClick);
    ConsumedTap::install(m_lblLink, patientClick);
    ConsumedTap::install(m_lblOwner, [this] {
        const Record row = Record::from(m_data);
        RecordLinks::raise(this, RecordLinks::OWNER_CLICK,
                           RecordLinks::ownerLink(row.value(QStringLiteral("HospitalId")),
                                                  row.value(QStringLiteral("OwnerId"))));
    });
    ConsumedTap::install(m_lblPhone, [this] { RecordLinks::callPhone(m_phone); });
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_lblName, 0, 0);
    grid->addWidget(m_lblStatus, 0, 1);
    grid->addWidget(m_lblWeight, 0, 2);
    grid->addWidget(m_lblOwner, 1, 0, 1, 3);
    grid->addWidget(m_lblPhone, 2, 0, 1, 3);
    // The arrow takes a fourth column across all three rows, while owner and phone span the three
    // columns before it. The stretch on the status column pushes the weight to the right edge.
    grid->addWidget(m_lblLink, 0, 3, 3, 1, Qt::AlignVCenter);
    grid->setColumnStretch(1, 1);
}

QString SearchResultByPetItemRenderer::statusWord() const {
    return m_lblStatus->text();
}

QString SearchResultByPetItemRenderer::weightText() const {
    return m_lblWeight->text();
}

void SearchResultByPetItemRenderer::setData(const QVariant& data) {
    // Setting an equal row again skips the relabelling and restyling below. An invalid value is
    // never skipped, so an unset row still rewrites the labels.
    if (data == m_data && m_data.isValid())
        return;
    m_data = data;
    const Record row = Record::from(data);
    m_phone = Utility::setPhoneString(row.value(QStringLiteral("OwnerArea")),
                                      row.value(QStringLiteral("OwnerPhone")));
    QString word;
    m_red = false;
    // Deceased or not active wins over the code: such a patient is red with no status word, even
    // when its Code is "M".
    if (row.value(QStringLiteral("IsDeceased")).toBool() ||
        !row.value(QStringLiteral("IsActive")).toBool()) {
        m_red = true;
    } else {
        // Only a code with a known word marks an active patient red. "G" gives "G I V E N" and
        // red; an empty or unknown code gives no word and the normal name style.
        word = SearchResultFilter::statusWord(row.value(QStringLiteral("Code")).toString());
        m_red = !word.isEmpty();
    }
    m_lblName->setText(
        DisplayText::of(row.value(QStringLiteral("Name")), DisplayText::Breaks::Blanks));
    m_lblName->setProperty("styleName",
                           m_red ? QStringLiteral("alertName") : QStringLiteral("strongLink"));
    // A style sheet does not re-evaluate a changed dynamic property by itself; without unpolish
    // and polish the name would keep the look of the previous row.
    m_lblName->style()->unpolish(m_lblName);
    m_lblName->style()->polish(m_lblName);
    m_lblStatus->setText(word);
    m_lblOwner->setText(
        DisplayText::of(row.value(QStringLiteral("OwnerName")), DisplayText::Breaks::Blanks));
    m_lblPhone->setText(m_phone);
    m_lblWeight->setText(RecordText::weightText(row.value(QStringLiteral("Weight"))));
}
