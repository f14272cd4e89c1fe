/*
 * Takes the dates of the last negative and the positive heartworm test and passes them on as
 * separate year, month and day numbers. calculate checks that both dates are chosen, that neither
 * lies after today, and that they are a month apart; the first failed check shows its message and
 * stops.
 */
#include "view/choctoxcalc/HWCalc.h"

#include "helper/component/DateSelectComponent.h"
#include "view/components/MosquitoAnimation.h"

#include <QFormLayout>

HWCalc::HWCalc(QWidget* parent)
    : CalcInputScreen(tr("Heartworm"), QStringLiteral("HWCalcResult"), parent)
    , m_negDate(new DateSelectComponent(this))
    , m_posDate(new DateSelectComponent(this)) {
    m_negDate->setObjectName(QStringLiteral("negDate"));
    m_posDate->setObjectName(QStringLiteral("posDate"));
    form()->addRow(new MosquitoAnimation(this));
    addRow(tr("Last negative test"), m_negDate);
    addRow(tr("Positive test"), m_posDate);
}

bool HWCalc::aMonthApart(const QDate& negative, const QDate& positive) {
    // Counts calendar months and lets the day decide only when the count is 1. From 15 December to
    // 15 January is -11 + 12 = 1 with equal days, which passes; from 31 January to 28 February is
    // also 1 but fails on the day. A positive date before the negative one gives no more than 0
    // months, or fails on the day, and is refused.
    const int months =
        (positive.year() - negative.year()) * 12 + positive.month() - negative.month();
    return months > 1 || (months == 1 && positive.day() >= negative.day());
}

void HWCalc::calculate() {
    const QDate negative = m_negDate->selectedDate().date();
    const QDate positive = m_posDate->selectedDate().date();
    // Validity is tested first because the comparisons below mean nothing for a date that was not
    // chosen.
    if (!negative.isValid()) {
        refuse(QStringLiteral("You must choose a date of the last negative test"));
        return;
    }
    if (!positive.isValid()) {
        refuse(QStringLiteral("You must choose a date of the positive test."));
        return;
    }
    const QDate today = QDate::currentDate();
    if (negative > today) {
        refuse(QStringLiteral("The last known -ve result date must be today or earlier."));
        return;
    }
    if (positive > today) {
        refuse(QStringLiteral("The last known +ve result date must be today or earlier."));
        return;
    }
    if (!aMonthApart(negative, positive)) {
        refuse(QStringLiteral("The last +ve result date must be at least one month later than the "
                              "last known -ve result date."));
        return;
    }
    pushResult({{QStringLiteral("negYear"), negative.year()},
                {QStringLiteral("negMonth"), negative.month()},
                {QStringLiteral("negDay"), negative.day()},
                {QStringLiteral("posYear"), positive.year()},
                {QStringLiteral("posMonth"), positive.month()},
                {QStringLiteral("posDay"), positive.day()}});
}
