/*
 * Lays out a drug's name above two number fields and converts between their text and doubles
 * through CalcNumber. The concentration accessors are virtual and the field row is open to
 * subclasses, so a derived row can replace that field and still be read in the same way.
 */
#include "view/components/EmergencyDrugInput.h"

#include "helper/CalcNumber.h"
#include "toolkit/NumberField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

EmergencyDrugInput::EmergencyDrugInput(QWidget* parent)
    : QWidget(parent)
    , m_drugName(new QLabel(this))
    , m_concInput(new QLineEdit(this))
    , m_doseInput(new QLineEdit(this))
    , m_fields(new QHBoxLayout) {
    m_drugName->setObjectName(QStringLiteral("drugName"));
    // Plain text keeps a name that contains markup characters from being rendered as rich text.
    m_drugName->setTextFormat(Qt::PlainText);
    m_drugName->setProperty("styleName", QStringLiteral("name"));
    m_concInput->setObjectName(QStringLiteral("conc_input"));
    m_doseInput->setObjectName(QStringLiteral("dose_input"));
    toolkit::NumberField::apply(m_concInput);
    toolkit::NumberField::apply(m_doseInput);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->addWidget(m_drugName);
    column->addLayout(m_fields);
    m_fields->addWidget(m_concInput, 1);
    m_fields->addWidget(new QLabel(tr("mg/ml"), this));
    m_fields->addWidget(m_doseInput, 1);
    m_fields->addWidget(new QLabel(tr("mg/kg"), this));
}

QString EmergencyDrugInput::drugName() const {
    return m_drugName->text();
}

// The unit labels beside the fields don't name the drug, so the accessible names carry it and have
// to change together with the visible name.
void EmergencyDrugInput::setDrugName(const QString& name) {
    m_drugName->setText(name);
    m_concInput->setAccessibleName(tr("%1 concentration, mg/ml").arg(name));
    m_doseInput->setAccessibleName(tr("%1 dose, mg/kg").arg(name));
}

// NaN marks a field without a number, which 0 could not do; it compares unequal even to itself, so
// a caller has to test it with std::isnan.
double EmergencyDrugInput::conc() const {
    return CalcNumber::parse(m_concInput->text())
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

void EmergencyDrugInput::setConc(double conc) {
    m_concInput->setText(CalcNumber::text(conc));
}

double EmergencyDrugInput::dose() const {
    return CalcNumber::parse(m_doseInput->text())
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

void EmergencyDrugInput::setDose(double dose) {
    m_doseInput->setText(CalcNumber::text(dose));
}
