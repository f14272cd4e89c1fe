#pragma once

#include "view/choctoxcalc/CalcInputScreen.h"

// The species and weight unit choices every calculator that has them offers.
namespace calcchoices {
inline QList<CalcInputScreen::Choice> species() {
    return {{QStringLiteral("dog_input"), QStringLiteral("Dog"), QStringLiteral("dog")},
            {QStringLiteral("cat_input"), QStringLiteral("Cat"), QStringLiteral("cat")}};
}
inline QList<CalcInputScreen::Choice> weightUnits() {
    return {{QStringLiteral("kg"), QStringLiteral("kg"), QStringLiteral("kg")},
            {QStringLiteral("lb"), QStringLiteral("lb"), QStringLiteral("lb")}};
}
} // namespace calcchoices
