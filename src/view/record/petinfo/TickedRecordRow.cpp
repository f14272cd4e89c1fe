/*
 * Lays out a review row as tick box, text lines and arrow, and handles taps on the box apart from
 * the rest. A subclass creates its lines with addLine and fills them in show, which setData calls
 * after restoring the tick, so the lines must exist before the first setData.
 */
#include "view/record/petinfo/TickedRecordRow.h"

#include "helper/component/ConsumedTap.h"
#include "model/ImageProxy.h"
#include "platform/amf/Record.h"
#include "toolkit/Density.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/record/petinfo/SectionText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TickedRecordRow::TickedRecordRow(QWidget* parent)
    : QWidget(parent)
    , m_checkStatus(new QCheckBox(this))
    , m_detail(new QWidget(this))
    , m_lines(new QVBoxLayout(m_detail))
    , m_arrow(new QToolButton(this)) {
    m_checkStatus->setObjectName(QStringLiteral("checkStatus"));
    m_checkStatus->setMinimumSize(toolkit::Density::touchTarget(), toolkit::Density::touchTarget());
    m_detail->setObjectName(QStringLiteral("detailPart"));
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setIcon(ImageProxy::arrowBlue());
    m_arrow->setAutoRaise(true);
    // Until onDetailTap is used the arrow lets the mouse through, so a tap on it goes to the row.
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(0);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(m_checkStatus, 0, Qt::AlignVCenter);
    line->addWidget(m_detail, 1);
    line->addWidget(m_arrow, 0, Qt::AlignVCenter);
    // The tap is consumed, so the box is toggled by hand, and before tick is called, which is
    // given the new state.
    ConsumedTap::install(m_checkStatus, [this] {
        m_checkStatus->setChecked(!m_checkStatus->isChecked());
        ReviewRowParts::tick(this, m_data, {}, false, m_checkStatus->isChecked());
    });
}

// The first install gets a copy and the last one the moved original; the other way round the
// second target would get an emptied function.
void TickedRecordRow::onDetailTap(std::function<void()> tap) {
    ConsumedTap::install(m_detail, tap);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_arrow->setMinimumSize(
        toolkit::Density::touchTarget(),
        toolkit::Density::touchTarget()); // a finger's target now that it takes the tap
    ConsumedTap::install(m_arrow, std::move(tap));
}

QLabel* TickedRecordRow::addLine(const QString& name) {
    QLabel* label = SectionText::line(name, m_detail);
    m_lines->addWidget(label);
    return label;
}

void TickedRecordRow::setData(const QVariant& data) {
    m_data = data;
    const Record record = Record::from(data);
    // Set for unticked records too, so a row given another record does not keep the former tick.
    m_checkStatus->setChecked(record.value(QStringLiteral("selected")).toBool());
    show(record);
}
