/*
 * Registers the calculators menu and the input and result screen of each calculator under the
 * names by which they are opened. The names are plain strings shared with other code, so the
 * compiler does not notice when one side is renamed. The order here has no bearing on the menu,
 * which follows CalculatorView::CALC_LINKS.
 */
#include "view/choctoxcalc/ChocToxCalcCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/choctoxcalc/BSACalc.h"
#include "view/choctoxcalc/BSACalcResult.h"
#include "view/choctoxcalc/BloodChemConvCalc.h"
#include "view/choctoxcalc/BloodChemConvCalcResult.h"
#include "view/choctoxcalc/CRICalc.h"
#include "view/choctoxcalc/CRICalcResult.h"
#include "view/choctoxcalc/CalculatorView.h"
#include "view/choctoxcalc/ChocToxCalc.h"
#include "view/choctoxcalc/ChocToxCalcResult.h"
#include "view/choctoxcalc/EMERCalc.h"
#include "view/choctoxcalc/EMERCalcResult.h"
#include "view/choctoxcalc/HWCalc.h"
#include "view/choctoxcalc/HWCalcResult.h"
#include "view/choctoxcalc/PHLECalc.h"
#include "view/choctoxcalc/PHLECalcResult.h"
#include "view/choctoxcalc/RERCalc.h"
#include "view/choctoxcalc/RERCalcResult.h"
#include "view/choctoxcalc/TRANCalc.h"
#include "view/choctoxcalc/TRANCalcResult.h"

void ChocToxCalcCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    // CalcResultScreen opens the menu by this name from its Calculators button.
    ViewRegistry::add<CalculatorView>(QStringLiteral("CalculatorView"));
    // An input screen's name must equal the inputScreen text of its row in CALC_LINKS, which the
    // menu button passes to openScreen.
    ViewRegistry::add<BSACalc>(QStringLiteral("BSACalc"));
    ViewRegistry::add<BSACalcResult>(QStringLiteral("BSACalcResult"));
    ViewRegistry::add<TRANCalc>(QStringLiteral("TRANCalc"));
    ViewRegistry::add<TRANCalcResult>(QStringLiteral("TRANCalcResult"));
    ViewRegistry::add<PHLECalc>(QStringLiteral("PHLECalc"));
    ViewRegistry::add<PHLECalcResult>(QStringLiteral("PHLECalcResult"));
    ViewRegistry::add<BloodChemConvCalc>(QStringLiteral("BloodChemConvCalc"));
    ViewRegistry::add<BloodChemConvCalcResult>(QStringLiteral("BloodChemConvCalcResult"));
    ViewRegistry::add<HWCalc>(QStringLiteral("HWCalc"));
    ViewRegistry::add<HWCalcResult>(QStringLiteral("HWCalcResult"));
    ViewRegistry::add<ChocToxCalc>(QStringLiteral("ChocToxCalc"));
    // ChocToxCalc hands this name to its base class as the screen to push with the checked values.
    ViewRegistry::add<ChocToxCalcResult>(QStringLiteral("ChocToxCalcResult"));
    ViewRegistry::add<EMERCalc>(QStringLiteral("EMERCalc"));
    ViewRegistry::add<EMERCalcResult>(QStringLiteral("EMERCalcResult"));
    ViewRegistry::add<CRICalc>(QStringLiteral("CRICalc"));
    ViewRegistry::add<CRICalcResult>(QStringLiteral("CRICalcResult"));
    ViewRegistry::add<RERCalc>(QStringLiteral("RERCalc"));
    ViewRegistry::add<RERCalcResult>(QStringLiteral("RERCalcResult"));
}
