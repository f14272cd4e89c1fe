#include "view/choctoxcalc/TRANCalc.h"

#include "helper/CalcNumber.h"
#include "helper/alert/Alert.h"
#include "toolkit/PopUpCloseEvent.h"
#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>

TRANCalc::TRANCalc(QWidget* parent)
    : CalcInputScreen(QStringLiteral("TRANSFUSION Calc"), QStringLiteral("TRANCalcResult"), parent)
    , m_species(addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species()))
    , m_weight(addNumberField(QStringLiteral("weight_input"), tr("Body weight")))
    , m_weightUnits(addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits()))
    , m_HCTa(addNumberField(QStringLiteral("HCTa_input"), tr("Current hematocrit (HCTa) %")))
    , m_HCTt(addNumberField(QStringLiteral("HCTt_input"), tr("Target hematocrit (HCTt) %")))
    , m_HCTd(addNumberField(QStringLiteral("HCTd_input"), tr("Donor hematocrit (HCTd) %"))) {}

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
    const std::optional<double> t = numberOf(m_HCTt, true);
    if (!t) {
        refuse(QStringLiteral("Please enter a valid desired (target) hematocrit."));
        return;
    }
    const std::optional<double> d = numberOf(m_HCTd, true);
    if (!d) {
        refuse(QStringLiteral("Please enter a valid donor hematocrit."));
        return;
    }
    if (*d > 100) {
        refuse(QStringLiteral("Error: Donor Hematocrit cannot be above 100%"));
        return;
    }
    const QString species = valueOf(m_species);
    m_limit = species == QLatin1String("cat") ? 25 : 20;
    const QVariantMap data = {{QStringLiteral("species"), species},
                              {QStringLiteral("bodyWeight"), *weight},
                              {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                              {QStringLiteral("HCTa"), *a},
                              {QStringLiteral("HCTt"), *t},
                              {QStringLiteral("HCTd"), *d}};
    if (*t > m_limit) {
        QPointer<TRANCalc> self(this);
        const double limit = m_limit;
        Alert::show(
            targetWarning(species, limit),
            QStringLiteral("Error: HCTt > ") + CalcNumber::text(limit), Alert::OK | Alert::CANCEL,
            [self, data, limit](toolkit::PopUpCloseEvent& event) {
                if (!self)
                    return;
                // OK keeps the target and still meets the checks after it.
                if (event.data.toUInt() == Alert::OK)
                    self->checkAfterTarget(data);
                else
                    self->m_HCTt->setText(CalcNumber::text(limit));
            },
            Alert::CANCEL);
        return;
    }
    checkAfterTarget(data);
}

void TRANCalc::checkAfterTarget(const QVariantMap& data) {
    if (data.value(QStringLiteral("HCTa")).toDouble() >
        data.value(QStringLiteral("HCTt")).toDouble()) {
        refuse(QStringLiteral("Error: Desired (target) Hematocrit below current Hematocrit"));
        return;
    }
    if (data.value(QStringLiteral("HCTd")).toDouble() < 40) {
        QPointer<TRANCalc> self(this);
        Alert::show(
            QStringLiteral("This is a low Donor HCT, and may result in a large transfusion "
                           "volume, do you want to continue?"),
            QStringLiteral("Error: HCTd < 40"), Alert::YES | Alert::CANCEL,
            [self, data](toolkit::PopUpCloseEvent& event) {
                if (self && event.data.toUInt() == Alert::YES)
                    self->pushResult(data);
            },
            Alert::CANCEL);
        return;
    }
    pushResult(data);
}
