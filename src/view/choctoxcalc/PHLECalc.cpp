#include "view/choctoxcalc/PHLECalc.h"

#include "helper/alert/Alert.h"
#include "toolkit/PopUpCloseEvent.h"
#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>

PHLECalc::PHLECalc(QWidget* parent)
    : CalcInputScreen(QStringLiteral("PHLEBOTOMY Calc"), QStringLiteral("PHLECalcResult"), parent)
    , m_species(addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species()))
    , m_weight(addNumberField(QStringLiteral("weight_input"), tr("Body weight")))
    , m_weightUnits(addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits()))
    , m_HCTa(addNumberField(QStringLiteral("HCTa_input"), tr("Current hematocrit (HCTa) %")))
    , m_HCTd(addNumberField(QStringLiteral("HCTd_input"), tr("Desired hematocrit (HCTd) %"))) {}

void PHLECalc::calculate() {
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("Please enter a valid weight."));
        return;
    }
    const std::optional<double> a = numberOf(m_HCTa, true);
    if (!a) {
        refuse(QStringLiteral("Please enter a valid current hematocrit."));
        return;
    }
    if (*a > 100) {
        refuse(QStringLiteral("Error: Actual Hematocrit cannot be above 100%"));
        return;
    }
    const std::optional<double> d = numberOf(m_HCTd, true);
    if (!d) {
        refuse(QStringLiteral("Please enter a valid desired hematocrit."));
        return;
    }
    if (*a - *d >= 25) {
        refuse(QStringLiteral(
            "Removing more than 25% of the blood volume at any time is not recommended. If more "
            "than 25% needs to be removed, this should be done as a 2-step procedure, over "
            "several days. Please choose a higher target (desired) hematocrit (HCTd)."));
        return;
    }
    if (*a < *d) {
        refuse(QStringLiteral("Error: Desired Hematocrit above current Hematocrit"));
        return;
    }
    confirmFrom(0, {{QStringLiteral("species"), valueOf(m_species)},
                    {QStringLiteral("bodyWeight"), *weight},
                    {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                    {QStringLiteral("HCTa"), *a},
                    {QStringLiteral("HCTd"), *d}});
}

void PHLECalc::confirmFrom(int from, const QVariantMap& data) {
    struct Confirmation {
        bool applies;
        QString text;
        QString title;
    };
    const double a = data.value(QStringLiteral("HCTa")).toDouble();
    const double d = data.value(QStringLiteral("HCTd")).toDouble();
    const Confirmation confirmations[] = {
        {a <= 70,
         QStringLiteral("This HCT value does not warrent phlebotomy - ARE YOU SURE YOU WANT TO "
                        "REMOVE BLOOD?"),
         QStringLiteral("Error: HCTa <= 70.")},
        {d < 60,
         QStringLiteral("Reducing the PCV below this value in cases of secondary polycythemia "
                        "can result in patient collapse and seizures. DO YOU WANT TO CONTINUE?"),
         QStringLiteral("Error: HCTd < 60")},
    };
    for (int i = from; i < int(std::size(confirmations)); ++i) {
        if (!confirmations[i].applies)
            continue;
        // A Yes goes on to the next warning: every one that applies is seen.
        QPointer<PHLECalc> self(this);
        Alert::show(
            confirmations[i].text, confirmations[i].title, Alert::YES | Alert::CANCEL,
            [self, i, data](toolkit::PopUpCloseEvent& event) {
                if (self && event.data.toUInt() == Alert::YES)
                    self->confirmFrom(i + 1, data);
            },
            Alert::CANCEL);
        return;
    }
    pushResult(data);
}
