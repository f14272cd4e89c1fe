/*
 * Shows one record as a check box and keeps the two in step: setData fills the box from the
 * record, and a toggle writes back into that same record.
 */
#include "view/schedule/FilterRenderer.h"

#include "helper/DisplayText.h"
#include "platform/amf/Record.h"

#include <QCheckBox>
#include <QHBoxLayout>

FilterRenderer::FilterRenderer(QWidget* parent)
    : toolkit::ItemRenderer(parent)
    , m_box(new QCheckBox(this)) {
    m_box->setObjectName(QStringLiteral("chkEntry"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->addWidget(m_box, 1, Qt::AlignVCenter);
    connect(m_box, &QCheckBox::toggled, this, [this](bool checked) {
        if (data().metaType() == QMetaType::fromType<Record>())
            Record::from(data()).set(QStringLiteral("selected"), checked);
    });
}

void FilterRenderer::setData(const QVariant& data) {
    toolkit::ItemRenderer::setData(data);
    const Record entry = Record::from(data);
    // setChecked would otherwise emit toggled and write to the record while it is only being
    // shown.
    const QSignalBlocker quiet(m_box);
    m_box->setText(
        DisplayText::of(entry.value(QStringLiteral("name")), DisplayText::Breaks::Blanks));
    m_box->setChecked(entry.value(QStringLiteral("selected")).toBool());
}

int FilterRenderer::measuredHeight(int) const {
    // The 40 is the layout's margins, 20 above and 20 below the box.
    return m_box->sizeHint().height() + 40;
}
