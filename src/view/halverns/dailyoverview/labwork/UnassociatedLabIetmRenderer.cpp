/*
 * Draws a row of the lab lists in one of two shapes, a group of tests or a single test, chosen in
 * setData() by whether the record has a Test field. The constructor builds the tick, the labels
 * and the arrow, and setData() refills them for each record the row is given. A tap on the tick
 * stores the new state and raises selectionChange, while the arrow raises selectedDetail with the
 * record, which the screen that owns the list turns into another screen.
 */
#include "view/halverns/dailyoverview/labwork/UnassociatedLabIetmRenderer.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/component/ConsumedTap.h"
#include "platform/amf/Record.h"
#include "toolkit/Events.h"
#include "toolkit/ListView.h"
#include "view/dashboard/ReviewRowParts.h"
#include "view/halverns/dailyoverview/labwork/LabParameterList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

UnassociatedLabIetmRenderer::UnassociatedLabIetmRenderer(QWidget* parent)
    : QWidget(parent)
    , m_chkSelected(new QCheckBox(this))
    , m_lblTitle(new QLabel(this))
    , m_lblDetail(new QLabel(this))
    , m_lblStatus(new QLabel(this))
    , m_btnArrow(ReviewRowParts::detailArrow(this)) {
    m_chkSelected->setObjectName(QStringLiteral("chkSelected"));
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblDetail->setObjectName(QStringLiteral("lblDetail"));
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    for (QLabel* label : {m_lblTitle, m_lblDetail, m_lblStatus}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_lblTitle);
    texts->addWidget(m_lblDetail);
    texts->addWidget(m_lblStatus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_chkSelected);
    row->addLayout(texts, 1);
    row->addWidget(m_btnArrow);

    // The handler flips the box itself and stores the result under "selected", the field that
    // setData() reads back and that UnassociatedListLabworkView names to its marker. The event is
    // raised last, so a listener runs after the new tick is set.
    ConsumedTap::install(m_chkSelected, [this] {
        m_chkSelected->setChecked(!m_chkSelected->isChecked());
        Record(Record::from(m_data)).set(QStringLiteral("selected"), m_chkSelected->isChecked());
        toolkit::Events::bubble(this, QStringLiteral("selectionChange"));
    });
    connect(m_btnArrow, &QToolButton::clicked, this,
            [this] { toolkit::Events::bubble(this, QStringLiteral("selectedDetail"), m_data); });
    // The arrow's detail is the row's: a tap anywhere on the row opens it.
    toolkit::ListView::markMainLink(m_btnArrow);
}

void UnassociatedLabIetmRenderer::setData(const QVariant& data) {
    m_data = data;
    const Record row = Record::from(data);
    m_chkSelected->setChecked(row.value(QStringLiteral("selected")).toBool());
    m_lblStatus->setText(CodeWords::status(row.value(QStringLiteral("Status"))));
    // The presence of the field decides, not its length: a group with an empty list still shows "0
    // tests". The early return keeps the lines for a single test from overwriting the summary.
    if (row.contains(QStringLiteral("Test"))) {
        // The group state: one summary of its tests.
        const int tests = row.value(QStringLiteral("Test")).toList().size();
        m_lblTitle->setText(
            DisplayText::of(row.value(QStringLiteral("PetName")), DisplayText::Breaks::Blanks));
        m_lblDetail->setText((tests == 1 ? tr("1 test") : tr("%1 tests").arg(tests)));
        return;
    }
    m_lblTitle->setText(
        DisplayText::of(row.value(QStringLiteral("TestName")), DisplayText::Breaks::Blanks));
    QStringList details;
    const QString pet = row.value(QStringLiteral("PetName")).toString();
    if (!pet.isEmpty())
        details << tr("Patient: %1").arg(pet);
    const QString received = row.value(QStringLiteral("OrderReceived")).toString();
    // The received date wins, and the test date stands in when it is empty. If neither gives a
    // text the date line is left out, so a test with the pet Rex and no date shows just "Patient:
    // Rex".
    const QString date = LabParameterList::dateText(
        received.isEmpty() ? row.value(QStringLiteral("TestDate")) : QVariant(received));
    if (!date.isEmpty())
        details << tr("Received: %1").arg(date);
    m_lblDetail->setText(details.join(QLatin1Char('\n')));
}
