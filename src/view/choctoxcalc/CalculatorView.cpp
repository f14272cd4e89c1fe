/*
 * Shows the menu of calculators, limited to those the member has permission for. The constructor
 * makes one hidden button for each row of CALC_LINKS, and checkCalcPermission then asks the
 * permission service about every row in one group of tasks. Each answer is recorded under its
 * document id; when the group ends, with or without faults, buildMenu shows the allowed buttons
 * and picks the state. Buttons and table rows are matched by index, so both must keep the same
 * order. The retry button runs the whole round again.
 */
#include "view/choctoxcalc/CalculatorView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "strandkit/task/DelegateInvoker.h"
#include "strandkit/task/ParalelTask.h"
#include "toolkit/BusyIndicator.h"
#include "toolkit/Density.h"
#include "toolkit/Picture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Exactly one of these states is current: the checks are running, the menu is shown, or no
// calculator is allowed.
const QString LoadingState = QStringLiteral("loading");
const QString DefaultState = QStringLiteral("default");
const QString NoCalcState = QStringLiteral("nocalc");
} // namespace

// The row order is the menu order. An id must be a number in text form, since it is sent as a
// double but recorded as text, and an input screen must be a name registered in
// ChocToxCalcCatalog, since the button opens it by that name.
const QList<CalculatorView::CalcLink>& CalculatorView::CALC_LINKS() {
    static const QList<CalcLink> links = {
        {QStringLiteral("Body Surface Area"), QStringLiteral("5315924"), QStringLiteral("BSACalc"),
         QStringLiteral("calcicon_body_surface")},
        {QStringLiteral("Transfusion Volume"), QStringLiteral("5315936"),
         QStringLiteral("TRANCalc"), QStringLiteral("calcicon_transfusion_vol")},
        {QStringLiteral("Phlebotomy Volume"), QStringLiteral("5315932"), QStringLiteral("PHLECalc"),
         QStringLiteral("calcicon_phlebotomy_vol")},
        {QStringLiteral("Unit Conversion"), QStringLiteral("5315940"),
         QStringLiteral("BloodChemConvCalc"), QStringLiteral("calcicon_unit_conversion")},
        {QStringLiteral("Chocolate Toxicity"), QStringLiteral("5315946"),
         QStringLiteral("ChocToxCalc"), QStringLiteral("calcicon_choc_tox")},
        {QStringLiteral("Heartworm"), QStringLiteral("5315956"), QStringLiteral("HWCalc"),
         QStringLiteral("calcicon_heartwom_calc")},
        {QStringLiteral("Emergency Drugs"), QStringLiteral("5315962"), QStringLiteral("EMERCalc"),
         QStringLiteral("calcicon_emergency_calc")},
        {QStringLiteral("CRI"), QStringLiteral("5315768"), QStringLiteral("CRICalc"),
         QStringLiteral("calcicon_constant_rate")},
        {QStringLiteral("Energy Requirements"), QStringLiteral("5315892"),
         QStringLiteral("RERCalc"), QStringLiteral("calcicon_energy_req")},
    };
    return links;
}

CalculatorView::CalculatorView(QWidget* parent)
    : ViewBase(parent)
    , m_column(new QVBoxLayout)
    , m_retry(new RetryButton(this, [this] { checkCalcPermission(); })) {
    setTitle(tr("Calculators"));
    setKeptAlive(true);
    auto* busy = new toolkit::BusyIndicator(this);
    busy->setObjectName(QStringLiteral("busyIndicator"));
    auto* waiting = new QLabel(tr("Checking which calculators you may use..."), this);
    waiting->setObjectName(QStringLiteral("lblLoading"));
    waiting->setAlignment(Qt::AlignCenter);
    auto* none = new QLabel(tr("No calculator is available to you."), this);
    none->setObjectName(QStringLiteral("lblNoCalc"));
    none->setAlignment(Qt::AlignCenter);
    none->setWordWrap(true);

    const int side = toolkit::Density::pick(36, 50, 72);
    // Made without a parent; the scroll area takes ownership in setWidget below.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("calcMenu"));
    page->setLayout(m_column);
    // Each row gets a button, allowed or not, so that buildMenu can find the button of row i at
    // place i. None is put into the column yet; it only has the page as its parent.
    for (const CalcLink& link : CALC_LINKS()) {
        auto* button = new QPushButton(link.label, page);
        button->setObjectName(QStringLiteral("btn_") + link.inputScreen);
        button->setProperty("styleName", QStringLiteral("calcMenuButton"));
        button->setIcon(
            toolkit::Picture::load(QStringLiteral(":/calc/%1.svg").arg(link.icon), side));
        button->setIconSize(QSize(side, side));
        button->hide();
        const QString screen = link.inputScreen;
        connect(button, &QPushButton::clicked, this, [this, screen] { openScreen(screen); });
        m_buttons << button;
    }
    // The stretch stays the last item, because buildMenu inserts the buttons above it.
    m_column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("calcScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(busy, 0, Qt::AlignHCenter);
    outer->addWidget(waiting);
    outer->addWidget(none);
    outer->addWidget(m_retry, 0, Qt::AlignHCenter);
    outer->addWidget(scroll, 1);
    outer->addStretch(0);

    // The retry button is left out of the states on purpose of its own handling: it can stand
    // beside the menu or the "no calculator" text, and is hidden when a new round starts.
    states()->addState(LoadingState);
    states()->addState(DefaultState);
    states()->addState(NoCalcState);
    states()->includeIn(busy, {LoadingState});
    states()->includeIn(waiting, {LoadingState});
    states()->includeIn(none, {NoCalcState});
    states()->includeIn(scroll, {DefaultState});
    setCurrentState(LoadingState);
}

void CalculatorView::creationComplete() {
    checkCalcPermission();
}

// Starts a round from nothing, at creation and from the retry button. Answers and fault count are
// reset first; otherwise two faults followed by one in the next round would be reported as three.
void CalculatorView::checkCalcPermission() {
    setCurrentState(LoadingState);
    m_retry->hide();
    m_permissionData.clear();
    m_faults = 0;
    // Drops the group of the round before, so its signals cannot reach the new one. In the first
    // round the pointer is null and the delete does nothing.
    delete m_checks;
    m_checks = new strandkit::ParalelTask(this);
    // One failed check must not cost the member the other calculators, so the rest of the group
    // still runs.
    m_checks->setContinueOnFault(true);
    PermissionServices* permissions = ServiceLocator::getInstance()->permissionServices;
    if (!permissions->ws->isReady() && !permissions->ws->isLoading())
        permissions->loadWSDL();
    const double memberId = model()->USER_DATA()->MemberId();
    strandkit::ParalelTask* checks = m_checks;
    for (const CalcLink& link : CALC_LINKS()) {
        auto* invoker = new strandkit::DelegateInvoker(
            bindOperation(permissions, &PermissionServices::CheckPermission), checks);
        // The id goes out as a number, which a double holds exactly at this size. The text form is
        // kept for the record, as buildMenu looks it up by that text.
        invoker->setArguments(
            QVariantList{memberId, link.idPermision.toDouble(), QStringLiteral("Documents")});
        const QString document = link.idPermision;
        // Recorded before the group counts the child: the group's handlers connect later.
        connect(
            invoker, &strandkit::Task::completed, this,
            [this, document](strandkit::Task* task) { record(document, task->resultObject()); });
        // A failed check counts as not allowed, but is also counted, so that the member learns
        // that the menu may be incomplete.
        connect(invoker, &strandkit::Task::faulted, this, [this, document](strandkit::Task*) {
            ++m_faults;
            record(document, false);
        });
        checks->addTask(invoker);
    }
    // Both outcomes of the group build the menu, since a fault in one row leaves the answers of
    // the others usable. The comparison lets only the current group do so.
    connect(checks, &strandkit::Task::completed, this, [this, checks] {
        if (checks == m_checks)
            buildMenu();
    });
    connect(checks, &strandkit::Task::faulted, this, [this, checks] {
        if (checks == m_checks)
            buildMenu();
    });
    checks->execute();
}

void CalculatorView::record(const QString& document, const QVariant& answer) {
    // Only a real truth value true allows; the text "true" and anything else do not.
    m_permissionData.insert(document, answer.typeId() == QMetaType::Bool && answer.toBool());
}

// Can run again after a retry, so each button is first taken out of the column; for one that is
// not in it this does nothing. Allowed buttons are then inserted without gaps: if rows 0, 2 and 5
// are allowed, they get places 0, 1 and 2. A row with no recorded answer counts as not allowed.
void CalculatorView::buildMenu() {
    int shown = 0;
    for (int i = 0; i < CALC_LINKS().size(); ++i) {
        QPushButton* button = m_buttons.at(i);
        m_column->removeWidget(button);
        const bool allowed = m_permissionData.value(CALC_LINKS().at(i).idPermision, false);
        button->setVisible(allowed);
        if (allowed)
            m_column->insertWidget(shown++, button);
    }
    setCurrentState(shown ? DefaultState : NoCalcState);
    // Comes on top of the state just set: the allowed calculators stay usable while the member is
    // offered another try.
    if (m_faults > 0)
        m_retry->failed(tr("Some calculators could not be checked."),
                        (m_faults == 1 ? tr("1 permission check failed.")
                                       : tr("%1 permission checks failed.").arg(m_faults)));
}
