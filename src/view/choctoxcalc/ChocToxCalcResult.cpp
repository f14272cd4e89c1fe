/*
 * Asks the ChocTox service for the doses of a chocolate case and shows the answer three ways: as
 * text lines, as one of five dog pictures and as an arrow on a colour bar. The constructor builds
 * the pictures and the bar hidden, send passes the inputs on, and showAnswer reads the answer by
 * position. The rounded total in the third position drives both the picture, through bandOf, and
 * the arrow, through markerPosition, so both agree with the printed number.
 */
#include "view/choctoxcalc/ChocToxCalcResult.h"

#include "helper/CalcNumber.h"
#include "helper/CodeWords.h"
#include "helper/DisplayText.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"
#include "view/components/ColorSlider.h"
#include "view/components/FrameAnimation.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

ChocToxCalcResult::ChocToxCalcResult(QWidget* parent)
    : CalcResultScreen(tr("Chocolate Toxicity Result"),
                       {"inputWeight", "inputChocType", "inputQuantity"}, parent)
    , m_resultTheo(addLine(QStringLiteral("resultTheo")))
    , m_resultCaff(addLine(QStringLiteral("resultCaff")))
    , m_resultMethyl(addLine(QStringLiteral("resultMethyl")))
    , m_resultOutcome(addLine(QStringLiteral("resultOutcome")))
    , m_colorSlider(new ColorSlider(this)) {
    // The row order is the band number: showAnswer shows the picture whose index equals the result
    // of bandOf, so rows and limits have to change together.
    const struct {
        const char* slot;
        const char* picture;
    } dogs[] = {{"dogAnimNormal", "Dog_chocolate_normal"},
                {"dogAnimVomit", "Dog_chocolate_vomit"},
                {"dogAnimStressed", "Dog_chocolate_stressed"},
                {"dogAnimTremors", "Dog_chocolate_tremors"},
                {"dogAnimDead", "Dog_chocolate_dead"}};
    const int width = toolkit::Density::pick(160, 240, 320);
    for (const auto& dog : dogs) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QLatin1String(dog.slot));
        // The height follows from the width at 160 to 110, so 240 gives 165 and 320 gives 220.
        // Multiplying first matters, since 110 / 160 in whole numbers would be 0.
        picture->setPixmap(
            toolkit::Picture::load(QStringLiteral(":/calc/%1.svg").arg(QLatin1String(dog.picture)),
                                   QSize(width, width * 110 / 160)));
        picture->setAlignment(Qt::AlignCenter);
        picture->hide();
        // The dog bobs: two frames, a few pixels apart.
        auto* motion = new FrameAnimation(picture, 2, 900);
        // Both frames use 4 pixels of vertical margin in total, so the picture shifts while the
        // space the label asks for stays the same. With the label as context, the connection ends
        // when the label does.
        connect(motion, &FrameAnimation::frameShown, picture, [picture](int frame) {
            picture->setContentsMargins(0, frame == 0 ? 0 : 4, 0, frame == 0 ? 4 : 0);
        });
        content()->addWidget(picture);
        m_dogs << picture;
    }
    m_colorSlider->setObjectName(QStringLiteral("colorSlider"));
    m_colorSlider->hide();
    content()->addWidget(m_colorSlider);
}

int ChocToxCalcResult::bandOf(double total) {
    // Comparisons with NaN are false, so without this test the loop would stop at once and report
    // band 0, the normal dog.
    if (std::isnan(total))
        return -1;
    const double limits[] = {15, 34, 45, 55};
    int band = 0;
    // A limit still belongs to the band below it: 15 gives 0, 15.01 gives 1, 50 passes three
    // limits and gives 3, and anything above 55 gives 4. Testing band first keeps the index within
    // the four limits.
    while (band < 4 && total > limits[band])
        ++band;
    return band;
}

// Scales 0 to 60 evenly onto the bar and clamps what lies outside, so 15 lands at a quarter of
// BarLength and 80 at its end. NaN would pass both tests and come out as NaN, which is why
// showAnswer calls this only for a real band.
double ChocToxCalcResult::markerPosition(double total) {
    if (total > 60)
        return ColorSlider::BarLength;
    if (total <= 0)
        return 0;
    return total * ColorSlider::BarLength / 60;
}

void ChocToxCalcResult::send() {
    call(QStringLiteral("ChocTox"),
         {inputNumber("bodyWeight"), inputText("weightUnits"), inputNumber("chocType"),
          inputNumber("caffType"), inputNumber("quantity"), inputText("quantityUnits")});
}

void ChocToxCalcResult::showAnswer(const QStringList& positions) {
    const auto shown = [this](const char* key) {
        return DisplayText::of(input(key), DisplayText::Breaks::Blanks);
    };
    showInputs({QStringLiteral("Body Weight: ") + shownNumber("bodyWeight") + QLatin1Char(' ') +
                    CodeWords::unit(input("weightUnits")),
                QStringLiteral("Type of Chocolate: ") + shown("chocName"),
                QStringLiteral("Quantity: ") + shownNumber("quantity") + QLatin1Char(' ') +
                    CodeWords::unit(input("quantityUnits"))});
    // Rounding comes before the band is chosen, so a total of 15.004 prints as 15 and also counts
    // as 15, in band 0 rather than 1.
    const double theo = CalcNumber::round(CalcNumber::answerAt(positions, 0), 2);
    const double caff = CalcNumber::round(CalcNumber::answerAt(positions, 1), 2);
    const double total = CalcNumber::round(CalcNumber::answerAt(positions, 2), 2);
    const QString outcome =
        positions.size() > 3 ? positions.at(3).trimmed() : tr("(the service gave none)");
    m_resultTheo->setText(tr("Dose Theobromine Received: ") + CalcNumber::text(theo) +
                          QStringLiteral(" mg/kg"));
    m_resultCaff->setText(tr("Dose Caffeine Received: ") + CalcNumber::text(caff) +
                          QStringLiteral(" mg/kg"));
    m_resultMethyl->setText(tr("Total Dose Methylxanthine: ") + CalcNumber::text(total) +
                            QStringLiteral(" mg/kg"));
    m_resultOutcome->setText(tr("Anticipated Outcome: ") + outcome);
    // A total that is no number has no band: no dog and no marker.
    const int band = bandOf(total);
    // Every picture is set, not just the matching one, so the dog of an earlier answer disappears.
    // Band -1 equals no index and hides them all.
    for (int i = 0; i < m_dogs.size(); ++i)
        m_dogs[i]->setVisible(i == band);
    m_colorSlider->setVisible(band >= 0);
    if (band >= 0)
        m_colorSlider->moveArrow(markerPosition(total));
    else
        m_colorSlider->hideArrow();
    finish();
}
