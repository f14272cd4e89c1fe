/*
 * Reads the current and the desired haematocrit, refuses pairs that do not fit together, and asks
 * for confirmation of doubtful ones before pushing the result. calculate makes the firm checks,
 * then confirmFrom goes through the warnings, one question at a time.
 */
#include "view/choctoxcalc/PHLECalc.h"

#include "helper/alert/Alert.h"

#include <QLineEdit>

PHLECalc::PHLECalc(QWidget* parent)
    : HematocritCalcScreen(tr("Phlebotomy Volume"), QStringLiteral("PHLECalcResult"), parent)
    , m_HCTd(addNumberField(QStringLiteral("HCTd_input"), tr("Desired hematocrit (HCTd) %"))) {}

void PHLECalc::calculate() {
    std::optional<QVariantMap> data = readPatient();
    if (!data)
        return;
    const std::optional<double> d =
        readHematocrit(m_HCTd, QStringLiteral("Please enter a valid desired hematocrit."), {});
    if (!d)
        return;
    const double a = data->value(QStringLiteral("HCTa")).toDouble();
    if (a - *d >= 25) {
        refuse(QStringLiteral(
            "Removing more than 25% of the blood volume at any time is not recommended. If more "
            "than 25% needs to be removed, this should be done as a 2-step procedure, over "
            "several days. Please choose a higher target (desired) hematocrit (HCTd)."));
        return;
    }
    // Equal values pass. As the current value is at most 100, this check also keeps the desired
    // one within 100.
    if (a < *d) {
        refuse(QStringLiteral("Error: Desired Hematocrit above current Hematocrit"));
        return;
    }
    data->insert(QStringLiteral("HCTd"), *d);
    confirmFrom(0, *data);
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
    // With 65 and 55 both warnings apply and are asked in turn; with 75 and 60 neither does, and
    // the result is pushed at once.
    for (int i = from; i < int(std::size(confirmations)); ++i) {
        if (!confirmations[i].applies)
            continue;
        // A Yes goes on to the next warning: every one that applies is seen.
        confirm(confirmations[i].text, confirmations[i].title, Alert::YES | Alert::CANCEL,
                Alert::YES, [this, i, data] { confirmFrom(i + 1, data); });
        // The answer arrives in a callback, so the loop stops here and a Yes starts it again at
        // the next entry. Any other answer pushes nothing. The callback holds its own copy of the
        // data, so the values pushed are the ones that were checked.
        return;
    }
    pushResult(data);
}
