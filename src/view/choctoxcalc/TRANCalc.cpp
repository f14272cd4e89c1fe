/*
 * Checks the inputs of a transfusion volume in a fixed order and pushes the result screen only
 * when they pass. Reading stops at the first value that is not delivered. A target above the
 * species limit or a donor value below 40 asks the user, while a target below the current
 * hematocrit is refused. The confirmations continue through callbacks, which carry the collected
 * data on to the next step.
 */
#include "view/choctoxcalc/TRANCalc.h"

#include "helper/CalcNumber.h"
#include "helper/alert/Alert.h"

#include <QLineEdit>

// Members are initialised in declaration order, so the target field is added before the donor
// field.
TRANCalc::TRANCalc(QWidget* parent)
    : HematocritCalcScreen(tr("Transfusion Volume"), QStringLiteral("TRANCalcResult"), parent)
    , m_HCTt(addNumberField(QStringLiteral("HCTt_input"), tr("Target hematocrit (HCTt) %")))
    , m_HCTd(addNumberField(QStringLiteral("HCTd_input"), tr("Donor hematocrit (HCTd) %"))) {}

// Any species but "cat" is worded as canine, yet the species text itself is shown unchanged: "dog"
// with 20 gives "canine", "HCT>20" and "(dog = 20)".
QString TRANCalc::targetWarning(const QString& species, double limit) {
    const QString cat =
        species == QLatin1String("cat") ? QStringLiteral("cat") : QStringLiteral("dog");
    const QString whole = QString::number(qRound(limit));
    return QStringLiteral("You have entered a desired (target) HCT that is greater than "
                          "recommended.  ") +
           QStringLiteral("Most ") +
           (cat == QLatin1String("cat") ? QStringLiteral("feline") : QStringLiteral("canine")) +
           QStringLiteral(" patients with HCT>") + whole +
           QStringLiteral(" are clinically stable. ") +
           QStringLiteral("Increasing the patient's HCT above these ranges may volume overload "
                          "the patient and deplete the donor excessively. ") +
           QStringLiteral("If you wish to proceed with your chosen target HCT, press OK.  If you "
                          "wish to use the default optimum target HCT (") +
           species + QStringLiteral(" = ") + whole + QStringLiteral("), ") +
           QStringLiteral("press CANCEL.  You can also re-enter the target HCT and perform "
                          "another calculation by pressing CANCEL and re-entering a different "
                          "HCTt.");
}

void TRANCalc::calculate() {
    std::optional<QVariantMap> data = readPatient();
    if (!data)
        return;
    const std::optional<double> t = readHematocrit(
        m_HCTt, QStringLiteral("Please enter a valid desired (target) hematocrit."), {});
    if (!t)
        return;
    const std::optional<double> d =
        readHematocrit(m_HCTd, QStringLiteral("Please enter a valid donor hematocrit."),
                       QStringLiteral("Error: Donor Hematocrit cannot be above 100%"));
    if (!d)
        return;
    data->insert(QStringLiteral("HCTt"), *t);
    data->insert(QStringLiteral("HCTd"), *d);
    const QString species = data->value(QStringLiteral("species")).toString();
    m_limit = species == QLatin1String("cat") ? 25 : 20;
    // The comparison is strict: a cat's target of 25 passes without a question, 26 asks. Cancel
    // only writes the limit into the field, so the user has to start the calculation again.
    if (*t > m_limit) {
        const double limit = m_limit;
        // OK keeps the target and still meets the checks after it.
        confirm(
            targetWarning(species, limit),
            QStringLiteral("Error: HCTt > ") + CalcNumber::text(limit), Alert::OK | Alert::CANCEL,
            Alert::OK, [this, data] { checkAfterTarget(*data); },
            [this, limit] { m_HCTt->setText(CalcNumber::text(limit)); });
        return;
    }
    checkAfterTarget(*data);
}

void TRANCalc::checkAfterTarget(const QVariantMap& data) {
    // Equal current and target values pass.
    if (data.value(QStringLiteral("HCTa")).toDouble() >
        data.value(QStringLiteral("HCTt")).toDouble()) {
        refuse(QStringLiteral("Error: Desired (target) Hematocrit below current Hematocrit"));
        return;
    }
    // A donor value of 40 passes and 39.9 asks. The callback holds its own copy of the data, so it
    // does not depend on the caller's map still existing when the user answers.
    if (data.value(QStringLiteral("HCTd")).toDouble() < 40) {
        confirm(QStringLiteral("This is a low Donor HCT, and may result in a large transfusion "
                               "volume, do you want to continue?"),
                QStringLiteral("Error: HCTd < 40"), Alert::YES | Alert::CANCEL, Alert::YES,
                [this, data] { pushResult(data); });
        return;
    }
    pushResult(data);
}
