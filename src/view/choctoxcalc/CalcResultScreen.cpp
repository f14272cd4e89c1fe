/*
 * Runs one calculation for a calculator and shows its answer. creationComplete takes over the
 * inputs, works out the weight in kilograms, lets the subclass derive its own values and then has
 * it send. A subclass's send goes through call, which either reuses an answer kept under the same
 * operation and arguments or asks the service. Both ways end in the same handler, which has to
 * reach finish for the busy strip to go. A fault goes to fail instead, and the retry button starts
 * send again.
 */
#include "view/choctoxcalc/CalcResultScreen.h"

#include "helper/CalcNumber.h"
#include "helper/Conversion.h"
#include "helper/viewerbase/DetailPage.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/remoting/Fault.h"
#include "platform/soap/WebService.h"
#include "toolkit/BusyIndicator.h"
#include "view/components/BackButton.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The retry button gets a lambda, so the pure virtual send is looked up at the click, when the
// subclass is complete, and not while this constructor runs.
CalcResultScreen::CalcResultScreen(const QString& title,
                                   std::initializer_list<const char*> inputLines, QWidget* parent)
    : ViewBase(parent)
    , m_calcService(new WebService(this))
    , m_busy(new toolkit::BusyIndicator(this))
    , m_retry(new RetryButton(this, [this] { send(); }))
    , m_content(new QVBoxLayout)
    , m_btnBack(BackButton::popping(this)) {
    setTitle(title);
    m_busy->setObjectName(QStringLiteral("bi"));

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("calcPage"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    // The content layout was made without a parent and belongs to the page's column from here on.
    // Lines added later, by a subclass too, therefore still land between the busy strip and the
    // retry button.
    column->addLayout(m_content);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    auto* back = new QPushButton(tr("Back to inputs"), page);
    back->setObjectName(QStringLiteral("btnBackToInputs"));
    // Clicks the navigation bar's back button, so both take the same way back.
    connect(back, &QPushButton::clicked, m_btnBack, &QToolButton::click);
    auto* calculators = new QPushButton(tr("Calculators"), page);
    calculators->setObjectName(QStringLiteral("btnCalculators"));
    connect(calculators, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("CalculatorView")); });
    column->addSpacing(12);
    column->addWidget(back);
    column->addWidget(calculators);
    column->addStretch(1);
    DetailPage::build(this, page, QStringLiteral("calcScroll"), {});

    for (const char* name : inputLines)
        m_inputLines << addLine(QLatin1String(name));
    m_calcService->setDestination(WebService::DefaultHttps);
    m_calcService->setUseProxy(false);
}

void CalcResultScreen::creationComplete() {
    m_inputs = data().toMap();
    // A missing key reads as 0 or as empty text. The weight is worked out before readData, so that
    // a subclass can already use kgWeight there; send comes last because its arguments may depend
    // on both.
    m_kgWeight = inputNumber("bodyWeight") *
                 Conversion().weight(inputText("weightUnits"), QStringLiteral("kg"));
    readData();
    send();
}

void CalcResultScreen::activate() {
    setNavigationContent({m_btnBack});
}

QLabel* CalcResultScreen::addLine(const QString& objectName) {
    auto* line = new QLabel(this);
    line->setObjectName(objectName);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setProperty("styleName", QStringLiteral("calcLine"));
    m_content->addWidget(line);
    return line;
}

// The shorter list sets the end: with three lines and two texts, the third line keeps what it had.
void CalcResultScreen::showInputs(const QStringList& texts) {
    for (int i = 0; i < m_inputLines.size() && i < texts.size(); ++i)
        m_inputLines[i]->setText(texts[i]);
}

void CalcResultScreen::addResultLine() {
    m_resultText = addLine(QStringLiteral("resultText"));
}

// A screen that never called addResultLine has no line to fill; the busy strip still goes.
void CalcResultScreen::showResult(const QString& text) {
    if (m_resultText)
        m_resultText->setText(text);
    finish();
}

QVariant CalcResultScreen::input(const char* key) const {
    return m_inputs.value(QLatin1String(key));
}

double CalcResultScreen::inputNumber(const char* key) const {
    return input(key).toDouble();
}

QString CalcResultScreen::inputText(const char* key) const {
    return input(key).toString();
}

QString CalcResultScreen::shownNumber(const char* key) const {
    return CalcNumber::text(inputNumber(key));
}

QString CalcResultScreen::speciesLine() const {
    return QStringLiteral("Species: ") + inputText("species");
}

QString CalcResultScreen::weightLine() const {
    return QStringLiteral("Body weight: ") + shownNumber("bodyWeight") + QLatin1Char(' ') +
           inputText("weightUnits");
}

void CalcResultScreen::showAnswer(const QStringList&) {
    finish();
}

void CalcResultScreen::call(const QString& operation, const QVariantList& arguments) {
    call(operation, arguments, [this](const QStringList& positions) { showAnswer(positions); });
}

void CalcResultScreen::call(const QString& operation, const QVariantList& arguments,
                            std::function<void(const QStringList&)> answered) {
    // The same inputs give the same answer: a screen made anew on Back shows the one it
    // had without asking again.
    QStringList asked{operation};
    for (const QVariant& argument : arguments)
        asked << argument.toString();
    // An operation op with the arguments 12 and kg is kept as calc/op|12|kg, so another value,
    // unit or argument order asks anew.
    const QString keptKey = QStringLiteral("calc/") + asked.join(QLatin1Char('|'));
    const QVariant kept = keptContent(keptKey);
    if (kept.isValid()) {
        // Empty parts stay, so positions do not shift: "5,,7" gives three entries, and an empty
        // answer gives one empty entry.
        answered(kept.toString().split(QLatin1Char(',')));
        return;
    }
    m_retry->hide();
    m_busy->show();
    // The description is fetched with the first call, and again after it failed to load.
    if (!m_calcService->isReady() && !m_calcService->isLoading())
        m_calcService->loadWsdl(QUrl(ModelLocator::getInstance()->CALC_SERVICES()));
    AsyncToken* token = m_calcService->send(operation, arguments);
    // The screen can be gone before the answer comes. The handler may hold a bare pointer to it,
    // as the one made in the shorter call does, so it must run only after this check.
    QPointer<CalcResultScreen> self(this);
    token->addResponder(
        [self, answered, keptKey](const QVariant& result) {
            if (!self)
                return;
            // The unsplit text is kept, so a reused answer takes the same path as a fresh one. A
            // fault keeps nothing, and a retry really asks again.
            self->keepContent(keptKey, result.toString());
            answered(result.toString().split(QLatin1Char(',')));
        },
        [self](const Fault& fault) {
            if (self)
                self->fail(fault.message());
        });
}

void CalcResultScreen::finish() {
    m_busy->hide();
}

void CalcResultScreen::fail(const QString& reason) {
    m_busy->hide();
    m_retry->failed(tr("The calculation could not be made."), reason);
}
