/*
 * Collects the inputs of the chocolate calculation and turns the chosen chocolate into a pair of
 * figures for the result screen. loadLists fills the chooser from a list file, and each pick
 * decides whether the cocoa percentage row is shown. calculate checks the entries one by one,
 * stops at the first bad one, and takes the figures from the list entry or, for a typed
 * percentage, from a matching entry or the two linear formulas. Only a complete set of values is
 * pushed.
 */
#include "view/choctoxcalc/ChocToxCalc.h"

#include "helper/CalcListFile.h"
#include "helper/CalcNumber.h"
#include "helper/CodeWords.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/RetryButton.h"
#include "platform/config/DeploymentSettings.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/NumberField.h"
#include "view/choctoxcalc/CalcChoices.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {
// The list marks the entry for a typed percentage with -1 as its choc figure. A text that does not
// parse compares unequal, so a broken entry is not taken for this one.
bool isOtherEntry(const QVariantMap& entry) {
    return CalcNumber::parse(entry.value(QStringLiteral("choc")).toString()) == -1.0;
}
} // namespace

ChocToxCalc::ChocToxCalc(QWidget* parent)
    : CalcInputScreen(tr("Chocolate Toxicity"), QStringLiteral("ChocToxCalcResult"), parent)
    , m_supplyList(new MultiSelectComponent(this))
    , m_chocolates(new toolkit::ArrayCollection(this))
    , m_otherGroup(new QWidget(this))
    , m_otherInput(new QLineEdit(m_otherGroup))
    , m_file(new CalcListFile(this)) {
    m_supplyList->setObjectName(QStringLiteral("supplyList"));
    m_supplyList->setLabelField(QStringLiteral("name"));
    m_supplyList->setPrompt(tr("Choose a chocolate"));
    // The collection is still empty here; the chooser gets its rows when the file has been loaded.
    m_supplyList->setDataProvider(m_chocolates);
    addRow(tr("Chocolate"), m_supplyList);
    m_otherGroup->setObjectName(QStringLiteral("otherGroup"));
    m_otherInput->setObjectName(QStringLiteral("other_input"));
    m_otherInput->setPlaceholderText(tr("% cocoa"));
    toolkit::NumberField::apply(m_otherInput);
    // Sends the field's events through eventFilter below, which looks for the focus.
    m_otherInput->installEventFilter(this);
    auto* otherLine = new QHBoxLayout(m_otherGroup);
    otherLine->setContentsMargins(0, 0, 0, 0);
    otherLine->addWidget(m_otherInput);
    addRow(tr("Cocoa %"), m_otherGroup);
    form()->setRowVisible(m_otherGroup, false);
    m_weight = addNumberField(QStringLiteral("weight_input"), tr("Body weight"));
    m_weightUnits = addChoices(QStringLiteral("weightUnitGroup"), tr("Weight unit"),
                               calcchoices::weightUnits());
    m_quantity = addNumberField(QStringLiteral("quantity_input"), tr("Quantity eaten"));
    // Only the label of gm goes through CodeWords; the value passed on stays gm however the label
    // reads.
    m_quantityUnits = addChoices(
        QStringLiteral("quantityUnitGroup"), tr("Quantity unit"),
        {{QStringLiteral("gm"), CodeWords::unit(QStringLiteral("gm")), QStringLiteral("gm")},
         {QStringLiteral("oz"), QStringLiteral("oz"), QStringLiteral("oz")}});

    connect(m_supplyList, &MultiSelectComponent::selectedIndexChange, this,
            &ChocToxCalc::chocolatePicked);
    connect(m_file, &CalcListFile::failed, this, &ChocToxCalc::listFailed);
    // The collection takes a list of variants, so each map is wrapped before the rows are handed
    // over together.
    connect(m_file, &CalcListFile::loaded, this, [this](const QList<QVariantMap>& entries) {
        QVariantList rows;
        for (const QVariantMap& entry : entries)
            rows << entry;
        m_chocolates->setSource(rows);
    });
}

void ChocToxCalc::loadLists() {
    retry()->hide();
    m_file->load(DeploymentSettings::ChocolateListAddress, QStringLiteral("chocolates"));
}

// Only the row's visibility changes: a typed percentage survives a switch to another chocolate and
// back, and calculate ignores it meanwhile. Without a selection the map is empty and the row is
// hidden.
void ChocToxCalc::chocolatePicked() {
    form()->setRowVisible(m_otherGroup, isOtherEntry(m_supplyList->selectedItem().toMap()));
}

bool ChocToxCalc::eventFilter(QObject* watched, QEvent* event) {
    // A hint placed in the percentage field goes when it gets the focus; a number stays.
    if (watched == m_otherInput && event->type() == QEvent::FocusIn &&
        !CalcNumber::parse(m_otherInput->text()))
        m_otherInput->clear();
    // The event is only looked at, so the field still gets its focus as usual.
    return CalcInputScreen::eventFilter(watched, event);
}

// The order of the checks decides which message shows when several entries are bad: chocolate,
// weight, quantity, then the percentage.
void ChocToxCalc::calculate() {
    const QVariantMap entry = m_supplyList->selectedItem().toMap();
    if (entry.isEmpty()) {
        refuse(QStringLiteral("Please select one of each chocolate type"));
        return;
    }
    const std::optional<double> weight = numberOf(m_weight, true);
    if (!weight) {
        refuse(QStringLiteral("You must enter a valid weight"),
               QStringLiteral("Error: Invalid weight"));
        return;
    }
    const std::optional<double> quantity = numberOf(m_quantity, true);
    if (!quantity) {
        refuse(QStringLiteral("You must enter a valid quantity"),
               QStringLiteral("Error: Invalid quantity"));
        return;
    }
    std::optional<double> chocType =
        CalcNumber::parse(entry.value(QStringLiteral("choc")).toString());
    std::optional<double> caffType =
        CalcNumber::parse(entry.value(QStringLiteral("caff")).toString());
    QString chocName = entry.value(QStringLiteral("name")).toString();
    if (isOtherEntry(entry)) {
        const std::optional<double> percent = CalcNumber::parse(m_otherInput->text());
        // 0 is refused and 100 is accepted.
        if (!percent || *percent <= 0 || *percent > 100) {
            refuse(QStringLiteral("You must enter a value between 0 and 100"),
                   QStringLiteral("Error: Invalid percent"));
            return;
        }
        chocName = m_otherInput->text() + QStringLiteral("% Cocoa");
        // The list's chocolates at places 4, 5 and 6 stand for 60, 72 and 86 % cocoa.
        const QList<double> listed = {60, 72, 86};
        // A percentage that is not listed has index -1 and so place 3, which fails the test below.
        // 72 has index 1 and place 5. The match is exact, so 72.5 goes to the formulas, as does 72
        // when the loaded list is too short.
        const int place = int(listed.indexOf(*percent)) + 4;
        if (place >= 4 && place < m_chocolates->length()) {
            const QVariantMap exact = m_chocolates->getItemAt(place).toMap();
            chocType = CalcNumber::parse(exact.value(QStringLiteral("choc")).toString());
            caffType = CalcNumber::parse(exact.value(QStringLiteral("caff")).toString());
        } else {
            // For 50 % the formulas give about 178.53 and 21.37.
            chocType = chocTypeOf(*percent);
            caffType = caffTypeOf(*percent);
        }
    }
    // Covers figures from a plain entry and from a matched one; both values are dereferenced below
    // and must exist by then.
    if (!chocType || !caffType) {
        refuse(tr("The chocolate's figures in the list are not numbers."));
        return;
    }
    // The keys are a contract with the result side: CalcResultScreen reads bodyWeight and
    // weightUnits by these names to work out the kilograms.
    pushResult({{QStringLiteral("bodyWeight"), *weight},
                {QStringLiteral("weightUnits"), valueOf(m_weightUnits)},
                {QStringLiteral("quantity"), *quantity},
                {QStringLiteral("quantityUnits"), valueOf(m_quantityUnits)},
                {QStringLiteral("chocType"), *chocType},
                {QStringLiteral("caffType"), *caffType},
                {QStringLiteral("chocName"), chocName}});
}
