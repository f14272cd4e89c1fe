/*
 * Lays out one invoice line as a two-column grid of labels and fills it from the record passed to
 * setData(). The labels are made once in the constructor and later calls only replace their texts,
 * so one widget can show record after record. Most texts come from the RecordText helpers, while
 * amountText() formats the amount.
 */
#include "view/record/petinfo/invoice/InvoiceHistoryRendererComponent.h"

#include "platform/amf/Record.h"
#include "view/record/RecordText.h"
#include "view/record/petinfo/SectionText.h"

#include <QGridLayout>
#include <QLabel>

InvoiceHistoryRendererComponent::InvoiceHistoryRendererComponent(QWidget* parent)
    : QWidget(parent)
    , m_date(SectionText::line(QStringLiteral("lblDate"), this))
    , m_invoice(SectionText::line(QStringLiteral("lblInvoice"), this))
    , m_description(SectionText::line(QStringLiteral("lblDescription"), this))
    , m_quantity(SectionText::line(QStringLiteral("lblQuantity"), this))
    , m_amount(SectionText::line(QStringLiteral("lblAmount"), this))
    , m_doctor(SectionText::line(QStringLiteral("lblDoctor"), this)) {
    m_description->setProperty("styleName", QStringLiteral("name"));
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->addWidget(m_date, 0, 0);
    grid->addWidget(m_invoice, 0, 1, Qt::AlignRight);
    grid->addWidget(m_description, 1, 0, 1, 2);
    grid->addWidget(m_quantity, 2, 0);
    grid->addWidget(m_amount, 2, 1);
    grid->addWidget(m_doctor, 3, 0, 1, 2);
    // Column 0 takes the spare width, which keeps the invoice number and the amount at the right
    // edge.
    grid->setColumnStretch(0, 1);
}

// A value of 12.5 gives "12.50". One that does not convert to a number is shown as its own text,
// so an invalid variant leaves the label empty.
QString InvoiceHistoryRendererComponent::amountText(const QVariant& amount) {
    bool ok = false;
    const double value = amount.toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : amount.toString();
}

void InvoiceHistoryRendererComponent::setData(const QVariant& data) {
    m_data = data;
    Record invoice = Record::from(data);
    invoice.set(QStringLiteral("date"), invoice.value(QStringLiteral("Date")));
    m_date->setText(RecordText::dateText(invoice.value(QStringLiteral("date"))));
    const QString number = RecordText::field(invoice, QStringLiteral("InvoiceId"));
    // Number 1042 reads "Invoice 1042"; without a number the label stays blank instead of showing
    // the bare word.
    m_invoice->setText(number.isEmpty() ? QString() : tr("Invoice %1").arg(number));
    m_description->setText(RecordText::shown(invoice, QStringLiteral("Description")));
    m_quantity->setText(tr("Qty: %1").arg(RecordText::field(invoice, QStringLiteral("Quantity"))));
    m_amount->setText(amountText(invoice.value(QStringLiteral("Amount"))));
    m_doctor->setText(RecordText::shown(invoice, QStringLiteral("Doctor")));
}
