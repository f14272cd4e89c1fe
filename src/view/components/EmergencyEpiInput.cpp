/*
 * Replaces the typed concentration of a drug row with a choice of two strengths, whose values are
 * in mg/ml: 1:1000 is 1 g in 1000 ml, so 1, and 1:10000 is 0.1.
 */
#include "view/components/EmergencyEpiInput.h"

#include "helper/component/MultiSelectComponent.h"
#include "toolkit/ArrayCollection.h"

#include <QHBoxLayout>
#include <QLineEdit>

EmergencyEpiInput::EmergencyEpiInput(QWidget* parent)
    : EmergencyDrugInput(parent)
    , m_chooser(new MultiSelectComponent(this))
    , m_strengths(new toolkit::ArrayCollection(
          QVariantList{QVariantMap{{QStringLiteral("label"), QStringLiteral("1:1000")},
                                   {QStringLiteral("value"), 1.0}},
                       QVariantMap{{QStringLiteral("label"), QStringLiteral("1:10000")},
                                   {QStringLiteral("value"), 0.1}}},
          this)) {
    m_chooser->setObjectName(QStringLiteral("conc_input_cb"));
    m_chooser->setLabelField(QStringLiteral("label"));
    m_chooser->setDataProvider(m_strengths);
    m_chooser->setSelectedIndex(0);
    // The base class still holds a pointer to this field, so it is hidden and not deleted.
    concInput()->hide();
    fields()->replaceWidget(concInput(), m_chooser);
}

double EmergencyEpiInput::conc() const {
    // An item without a value counts as 1.0, the value of 1:1000.
    return m_chooser->selectedItem().toMap().value(QStringLiteral("value"), 1.0).toDouble();
}

void EmergencyEpiInput::setConc(double conc) {
    m_chooser->setSelectedIndex(qFuzzyCompare(conc, 0.1) ? 1 : 0);
}
