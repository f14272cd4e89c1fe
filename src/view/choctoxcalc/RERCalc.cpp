/*
 * Collects species, weight, energy unit and a condition, and passes the condition's factor for
 * that species to the result screen. loadLists fetches one condition list for dogs and one for
 * cats, and each fills its own collection when it arrives. offerSpeciesList then connects the
 * selector to the collection of the chosen species, after a load as well as after a species click.
 * calculate reads the factor from the selected entry itself.
 */
#include "view/choctoxcalc/RERCalc.h"

#include "helper/CalcListFile.h"
#include "helper/CalcNumber.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/config/DeploymentSettings.h"
#include "toolkit/ArrayCollection.h"
#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QLineEdit>

namespace {
// Wraps each map as a QVariant row, which calculate turns back into a map from the selected item.
QVariantList asRows(const QList<QVariantMap>& entries) {
    QVariantList rows;
    for (const QVariantMap& entry : entries)
        rows << entry;
    return rows;
}
} // namespace

RERCalc::RERCalc(QWidget* parent)
    : CalcInputScreen(tr("Energy Requirements"), QStringLiteral("RERCalcResult"), parent)
    , m_species(addChoices(QStringLiteral("speciesGroup"), tr("Species"), calcchoices::species()))
    , m_weight(addNumberField(QStringLiteral("weight_input"), tr("Body weight")))
    , m_weightUnits(addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits()))
    , m_energyUnits(addChoices(
          QStringLiteral("energyUnitGroup"), tr("Energy unit"),
          {{QStringLiteral("kcal_input"), QStringLiteral("kcal/day"), QStringLiteral("kcal/day")},
           {QStringLiteral("KJ_input"), QStringLiteral("kJ/day"), QStringLiteral("kJ/day")}}))
    , m_conditionList(new MultiSelectComponent(this))
    , m_conditionDOG(new toolkit::ArrayCollection(this))
    , m_conditionCAT(new toolkit::ArrayCollection(this))
    , m_dogFile(new CalcListFile(this))
    , m_catFile(new CalcListFile(this)) {
    m_conditionList->setObjectName(QStringLiteral("conditionList"));
    m_conditionList->setLabelField(QStringLiteral("name"));
    m_conditionList->setPrompt(tr("Choose a condition"));
    m_conditionList->setDataProvider(m_conditionDOG);
    addRow(tr("Condition"), m_conditionList);
    // A click asks for the first condition of the species, while the loaded handlers below pass
    // false and leave the choice to the user.
    connect(m_species, &QButtonGroup::buttonClicked, this, [this] { offerSpeciesList(true); });

    for (CalcListFile* file : {m_dogFile, m_catFile})
        connect(file, &CalcListFile::failed, this, &RERCalc::listFailed);
    // The two files may arrive in either order, since each handler touches only its own collection
    // before the selector is brought up to date.
    connect(m_dogFile, &CalcListFile::loaded, this, [this](const QList<QVariantMap>& entries) {
        m_conditionDOG->setSource(asRows(entries));
        offerSpeciesList(false);
    });
    connect(m_catFile, &CalcListFile::loaded, this, [this](const QList<QVariantMap>& entries) {
        m_conditionCAT->setSource(asRows(entries));
        offerSpeciesList(false);
    });
}

void RERCalc::loadLists() {
    retry()->hide();
    m_dogFile->load(DeploymentSettings::DogConditionListAddress, QStringLiteral("conditions"));
    m_catFile->load(DeploymentSettings::CatConditionListAddress, QStringLiteral("conditions"));
}

void RERCalc::offerSpeciesList(bool selectFirst) {
    toolkit::ArrayCollection* list =
        valueOf(m_species) == QLatin1String("cat") ? m_conditionCAT : m_conditionDOG;
    // After a load with the right collection already shown nothing happens, so the arrival of the
    // other species' list does not clear a condition the user has chosen. A species click resets
    // the choice even when the species is the same.
    if (m_conditionList->dataProvider() != list || selectFirst) {
        m_conditionList->setDataProvider(list);
        // The old item belongs to the previous list and is dropped, so that calculate cannot take
        // a condition the new species does not offer.
        m_conditionList->setSelectedItem({});
        m_conditionList->setText(m_conditionList->promptOrBlank());
        if (selectFirst)
            m_conditionList->setSelectedIndex(0);
    }
}

void RERCalc::calculate() {
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("Please enter a valid weight."));
        return;
    }
    const QVariantMap condition = m_conditionList->selectedItem().toMap();
    // With nothing selected the item converts to an empty map, which is caught here before its
    // fields are read.
    if (condition.isEmpty()) {
        refuse(QStringLiteral("Please select a condition."));
        return;
    }
    const QString species = valueOf(m_species);
    // An entry holds its factor under the key cat or dog. A missing key gives an empty text, which
    // is refused below instead of being sent as a factor of 0.
    const QString factorText =
        condition
            .value(species == QLatin1String("cat") ? QStringLiteral("cat") : QStringLiteral("dog"))
            .toString();
    const std::optional<double> factor = CalcNumber::parsePositive(factorText);
    if (!factor) {
        refuse(tr("The condition's factor in the list is not a number."));
        return;
    }
    // The factor travels as a number with the condition's name beside it, so the result screen
    // gets both without needing the list.
    pushResult({{QStringLiteral("species"), species},
                {QStringLiteral("bodyWeight"), *weight},
                {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                {QStringLiteral("energyUnits"), valueOf(m_energyUnits)},
                {QStringLiteral("condition"), condition.value(QStringLiteral("name")).toString()},
                {QStringLiteral("conditionMultiplier"), *factor}});
}
