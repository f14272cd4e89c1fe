#include "view/choctoxcalc/ChocToxCalcCatalog.h"

#include "toolkit/ViewRegistry.h"
#include "view/choctoxcalc/CalculatorView.h"

void ChocToxCalcCatalog::registerScreens() {
    using toolkit::ViewRegistry;
    ViewRegistry::add<CalculatorView>(QStringLiteral("CalculatorView"));
}
