/*
 * Provides the fields and checks that blood-volume calculators share. A calculator calls
 * readPatient first, then readHematocrit for fields of its own, adds those values to the returned
 * map and may ask questions through confirm before pushing it. The readers show the message
 * themselves and return nothing on failure, so the caller only has to stop.
 */
#include "view/choctoxcalc/HematocritCalcScreen.h"

#include "helper/alert/Alert.h"
#include "toolkit/PopUpCloseEvent.h"
#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPointer>

HematocritCalcScreen::HematocritCalcScreen(const QString& title, const QString& resultScreen,
                                           QWidget* parent)
    : CalcInputScreen(title, resultScreen, parent)
    , m_species(addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species()))
    , m_weight(addNumberField(QStringLiteral("weight_input"), tr("Body weight")))
    , m_weightUnits(addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits()))
    , m_HCTa(addNumberField(QStringLiteral("HCTa_input"), tr("Current hematocrit (HCTa) %"))) {}

std::optional<QVariantMap> HematocritCalcScreen::readPatient() {
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("Please enter a valid weight."));
        return std::nullopt;
    }
    const std::optional<double> a =
        readHematocrit(m_HCTa, QStringLiteral("Please enter a valid current hematocrit."),
                       QStringLiteral("Error: Actual Hematocrit cannot be above 100%"));
    if (!a)
        return std::nullopt;
    return QVariantMap{{QStringLiteral("species"), valueOf(m_species)},
                       {QStringLiteral("bodyWeight"), *weight},
                       {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                       {QStringLiteral("HCTa"), *a}};
}

std::optional<double> HematocritCalcScreen::readHematocrit(QLineEdit* field, const QString& invalid,
                                                           const QString& aboveHundred) {
    const std::optional<double> value = numberOf(field, true);
    if (!value) {
        refuse(invalid);
        return std::nullopt;
    }
    // The upper limit applies only when the caller supplies a message for it, and 100 itself is
    // accepted. PHLECalc passes an empty text because it compares the desired value with the
    // current one, which is already limited.
    if (!aboveHundred.isEmpty() && *value > 100) {
        refuse(aboveHundred);
        return std::nullopt;
    }
    return value;
}

void HematocritCalcScreen::confirm(const QString& text, const QString& title, quint32 buttons,
                                   quint32 accept, const std::function<void()>& go,
                                   const std::function<void()>& otherwise) {
    // The screen can be destroyed while the question is open. The guarded pointer then turns null
    // and the callbacks, which may hold the screen's own pointer, are not run.
    QPointer<HematocritCalcScreen> self(this);
    Alert::show(
        text, title, buttons,
        [self, accept, go, otherwise](toolkit::PopUpCloseEvent& event) {
            if (!self)
                return;
            // Only the accepting button runs go. The second test is needed because calling an
            // empty std::function throws.
            if (event.data.toUInt() == accept)
                go();
            else if (otherwise)
                otherwise();
        },
        Alert::CANCEL);
}
