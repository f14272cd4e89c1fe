#pragma once

#include <QVariant>
#include <QWidget>

class QLabel;

// One invoice line: date, invoice number, description, quantity, amount and doctor.
class InvoiceHistoryRendererComponent : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QVariant data READ data WRITE setData)

public:
    explicit InvoiceHistoryRendererComponent(QWidget* parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant& data);

    // An amount with two decimals: "240.00".
    static QString amountText(const QVariant& amount);

private:
    QVariant m_data;
    QLabel* m_date;
    QLabel* m_invoice;
    QLabel* m_description;
    QLabel* m_quantity;
    QLabel* m_amount;
    QLabel* m_doctor;
};
