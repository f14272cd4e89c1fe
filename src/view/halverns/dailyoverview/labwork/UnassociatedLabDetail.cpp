/*
 * Shows one lab test record as a small form of labels with two buttons under it. The constructor
 * builds the widgets once, and activate() fills the labels from the record in data() each time it
 * runs. Both buttons pass that same record on through RecordLinks, one to the screen with the
 * result and one to the search for a patient, so data() is the state that the labels and the
 * buttons share.
 */
#include "view/halverns/dailyoverview/labwork/UnassociatedLabDetail.h"

#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "helper/viewerbase/RecordLinks.h"
#include "platform/amf/Record.h"
#include "view/halverns/dailyoverview/labwork/LabParameterList.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UnassociatedLabDetail::UnassociatedLabDetail(QWidget* parent)
    : toolkit::View(parent)
    , m_lblTestName(new QLabel(this))
    , m_lblPetName(new QLabel(this))
    , m_lblReceived(new QLabel(this))
    , m_lblTestDate(new QLabel(this))
    , m_lblStatus(new QLabel(this))
    , m_btnViewResult(new QPushButton(tr("View Result"), this))
    , m_btnAssociate(new QPushButton(tr("Associate with a Patient"), this)) {
    setTitle(tr("Unassociated Labwork Detail"));
    setKeptAlive(true);
    m_lblTestName->setObjectName(QStringLiteral("lblTestName"));
    m_lblPetName->setObjectName(QStringLiteral("lblPetName"));
    m_lblReceived->setObjectName(QStringLiteral("lblReceived"));
    m_lblTestDate->setObjectName(QStringLiteral("lblTestDate"));
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    for (QLabel* label : {m_lblTestName, m_lblPetName, m_lblReceived, m_lblTestDate, m_lblStatus}) {
        // The texts come from the record, so they are shown as plain text: a name with a tag such
        // as <b> in it must not be read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_btnViewResult->setObjectName(QStringLiteral("btnViewResult"));
    m_btnAssociate->setObjectName(QStringLiteral("btnAssociate"));
    // data() is read at the click and not when the connection is made, because the constructor has
    // no record yet.
    connect(m_btnViewResult, &QPushButton::clicked, this, [this] {
        RecordLinks::open(this, QStringLiteral("ViewUnassociatedLabworkDetail"), data());
    });
    connect(m_btnAssociate, &QPushButton::clicked, this, [this] {
        RecordLinks::open(this, QStringLiteral("SearchAssociatedLabworkDetail"), data());
    });

    auto* form = new QFormLayout;
    form->addRow(tr("Test"), m_lblTestName);
    form->addRow(tr("Patient"), m_lblPetName);
    form->addRow(tr("Received"), m_lblReceived);
    form->addRow(tr("Test date"), m_lblTestDate);
    form->addRow(tr("Status"), m_lblStatus);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addStretch(1);
    column->addWidget(m_btnViewResult);
    column->addWidget(m_btnAssociate);
}

void UnassociatedLabDetail::activate() {
    toolkit::View::activate();
    const Record row = Record::from(data());
    m_lblTestName->setText(
        DisplayText::of(row.value(QStringLiteral("TestName")), DisplayText::Breaks::Blanks));
    m_lblPetName->setText(
        DisplayText::of(row.value(QStringLiteral("PetName")), DisplayText::Breaks::Blanks));
    // The dates and the status go through the same helpers as in the list rows, so a test reads
    // alike in the list and on its card.
    m_lblReceived->setText(LabParameterList::dateText(row.value(QStringLiteral("OrderReceived"))));
    m_lblTestDate->setText(LabParameterList::dateText(row.value(QStringLiteral("TestDate"))));
    m_lblStatus->setText(CodeWords::status(row.value(QStringLiteral("Status"))));
}
