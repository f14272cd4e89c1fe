#include "view/choctoxcalc/CalcResultScreen.h"

#include "helper/CalcNumber.h"
#include "helper/Conversion.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/remoting/Fault.h"
#include "platform/soap/WebService.h"
#include "toolkit/ActionBar.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/ViewNavigator.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CalcResultScreen::CalcResultScreen(const QString& title, QWidget* parent)
    : ViewBase(parent)
    , m_calcService(new WebService(this))
    , m_busy(new toolkit::BusyIndicator(this))
    , m_retry(new RetryButton(this, [this] { send(); }))
    , m_content(new QVBoxLayout)
    , m_btnBack(new QPushButton(toolkit::ActionBar::backText(), this)) {
    setTitle(title);
    m_busy->setObjectName(QStringLiteral("bi"));
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    connect(m_btnBack, &QPushButton::clicked, this, [this] {
        if (navigator())
            navigator()->popView();
    });

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("calcPage"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(m_busy, 0, Qt::AlignHCenter);
    column->addLayout(m_content);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    auto* back = new QPushButton(tr("Back to inputs"), page);
    back->setObjectName(QStringLiteral("btnBackToInputs"));
    connect(back, &QPushButton::clicked, m_btnBack, &QPushButton::click);
    auto* calculators = new QPushButton(tr("Calculators"), page);
    calculators->setObjectName(QStringLiteral("btnCalculators"));
    connect(calculators, &QPushButton::clicked, this,
            [this] { openScreen(QStringLiteral("CalculatorView")); });
    column->addSpacing(12);
    column->addWidget(back);
    column->addWidget(calculators);
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    m_calcService->setDestination(WebService::DefaultHttps);
    m_calcService->setUseProxy(false);
}

void CalcResultScreen::creationComplete() {
    readData(data().toMap());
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

double CalcResultScreen::kgWeight(const QVariantMap& data) {
    return data.value(QStringLiteral("bodyWeight")).toDouble() *
           Conversion().weight(data.value(QStringLiteral("weightUnits")).toString(),
                               QStringLiteral("kg"));
}

QString CalcResultScreen::speciesLine(const QVariantMap& data) {
    return QStringLiteral("Species: ") + data.value(QStringLiteral("species")).toString();
}

QString CalcResultScreen::weightLine(const QVariantMap& data) {
    return QStringLiteral("Body weight: ") +
           CalcNumber::text(data.value(QStringLiteral("bodyWeight")).toDouble()) +
           QLatin1Char(' ') + data.value(QStringLiteral("weightUnits")).toString();
}

void CalcResultScreen::call(const QString& operation, const QVariantList& arguments,
                            std::function<void(const QStringList&)> answered) {
    m_retry->hide();
    m_busy->show();
    // The description is fetched with the first call, and again after it failed to load.
    if (!m_calcService->isReady() && !m_calcService->isLoading())
        m_calcService->loadWsdl(QUrl(ModelLocator::getInstance()->CALC_SERVICES()));
    AsyncToken* token = m_calcService->send(operation, arguments);
    QPointer<CalcResultScreen> self(this);
    token->addResponder(
        [self, answered](const QVariant& result) {
            if (self)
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
