/*
 * Sends the two heartworm test dates to the service and shows the susceptibility window it
 * returns, as text and on a strip. readData rebuilds the dates from the six numbers of the input
 * screen, send passes them on, and showAnswer takes the days, the earliest date and the latest
 * date from positions 0, 1 and 2. The latest date has to be readable, because it is compared with
 * the negative test to arrange the arrows.
 */
#include "view/choctoxcalc/HWCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/ShownDate.h"
#include "view/components/DateWindowSlider.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {
QString plain(const QDate& date) {
    return ShownDate::day(date);
}
} // namespace

HWCalcResult::HWCalcResult(QWidget* parent)
    : CalcResultScreen(tr("Heartworm Result"), {"negTestDate", "posTestDate"}, parent)
    , m_resultWindow(addLine(QStringLiteral("resultWindow")))
    , m_earlyDate(addLine(QStringLiteral("earlyDate")))
    , m_lateDate(addLine(QStringLiteral("lateDate")))
    , m_winSlider(new DateWindowSlider(this)) {
    m_winSlider->setObjectName(QStringLiteral("winSlider"));
    content()->addWidget(m_winSlider);
}

QDate HWCalcResult::usDate(const QString& text) {
    // The whole text must match and the year needs four digits: 3/7/2024 is 7 March 2024, while
    // 3/7/24 is refused. A match such as 13/1/2024 still comes out invalid, because QDate rejects
    // month 13.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
}

void HWCalcResult::readData() {
    const auto date = [this](const char* prefix) {
        // The prefix and the suffix form the keys that HWCalc pushes, such as negYear. A missing
        // key reads as 0 and leaves the date invalid.
        const QString p = QLatin1String(prefix);
        return QDate(inputs().value(p + QStringLiteral("Year")).toInt(),
                     inputs().value(p + QStringLiteral("Month")).toInt(),
                     inputs().value(p + QStringLiteral("Day")).toInt());
    };
    m_negative = date("neg");
    m_positive = date("pos");
    showInputs({QStringLiteral("Date of last negative test: ") + plain(m_negative),
                QStringLiteral("Date of positive test: ") + plain(m_positive)});
}

void HWCalcResult::send() {
    call(QStringLiteral("HeartWorm"), {m_negative.year(), m_negative.month(), m_negative.day(),
                                       m_positive.year(), m_positive.month(), m_positive.day()});
}

void HWCalcResult::showAnswer(const QStringList& positions) {
    // The size test also covers position 1, which is read further down without a check of its own.
    const QDate latest = positions.size() >= 3 ? usDate(positions.at(2)) : QDate();
    // This comes before any label is set, so an unreadable answer leaves no half-filled result.
    if (!latest.isValid()) {
        fail(tr("The service's answer could not be read: it gave no latest infection date in "
                "month/day/year form."));
        return;
    }
    const QString earliestText = ShownDate::dayOf(positions.at(1).trimmed());
    const QString latestText = ShownDate::day(latest);
    m_resultWindow->setText(tr("Susceptibility Window: ") +
                            CalcNumber::rounded(CalcNumber::answerAt(positions, 0), 0) +
                            QStringLiteral(" days"));
    m_earlyDate->setText(tr("Earliest possible infection date: ") + earliestText);
    m_lateDate->setText(tr("Latest possible infection date: ") + latestText);
    // The arrow places are fixed and do not scale with the dates. Only the middle two swap,
    // depending on whether the negative test falls after the latest infection date; equal dates
    // take the second arrangement.
    if (m_negative > latest)
        m_winSlider->moveArrows(60, 220, 420, 580);
    else
        m_winSlider->moveArrows(60, 420, 220, 580);
    m_winSlider->setLabels(QStringLiteral("Latest possible infection date: ") + latestText,
                           QStringLiteral("Earliest possible infection date: ") + earliestText,
                           QStringLiteral("+ve test date: ") + plain(m_positive),
                           QStringLiteral("Last known -ve test date: ") + plain(m_negative));
    finish();
}
