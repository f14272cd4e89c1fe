/*
 * Shows e-mail address totals for one of two bases, picked in a chooser above the bar. Each choice
 * clears the screen, drops the held level and requests it again, and fetch selects the service
 * operation from the stored basis. The report has one level and its items open nothing.
 */
#include "view/halverns/report/emailaddress/EmailAddressView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/ReportService.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/DrillBar.h"
#include "helper/viewerbase/DrillDownFrame.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/apptools/MenuRows.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "vo/halverns/ReportParamVo.h"

#include <QVBoxLayout>

EmailAddressView::EmailAddressView(QWidget* parent)
    : ReportScreen(parent)
    , m_menu(new toolkit::ArrayCollection(menuList(), this))
    , m_cmbMenu(new MultiSelectComponent(this)) {
    setTitle(tr("Email Address Stats"));
    levelList()->setItemRendererFactory(
        ReportRowRenderer::factory(ReportRowRenderer::totalLine, false));
    bar()->setPickersVisible(false);
    bar()->setChartIcon(DrillBar::ChartIcon::Pie);
    m_cmbMenu->setObjectName(QStringLiteral("cmbMenu"));
    m_cmbMenu->setLabelField(QStringLiteral("Label"));
    m_cmbMenu->setPrompt(tr("Statistics basis"));
    m_cmbMenu->setDataProvider(m_menu);
    // Selected before the change signal is connected, so this first choice starts no call;
    // creationComplete sends it once the hospital key is known.
    m_cmbMenu->setSelectedIndex(0);
    column()->insertWidget(0, m_cmbMenu);
    connect(m_cmbMenu, &MultiSelectComponent::change, this, [this](const QVariant& item) {
        getClientEmailStats(Record::from(item).value(QStringLiteral("id")).toInt());
    });
}

// The ids given by MenuRows are what fetch tests: 0 for the first entry and 1 for the second, so
// the order of the entries matters.
QVariantList EmailAddressView::menuList() {
    return MenuRows::numbered({tr("Based on Avimark"), tr("Based on Active Clients")});
}

void EmailAddressView::creationComplete() {
    // Must be set before the request below: fetch sends this key, and it is 0 until now.
    m_indexKey = int(ModelLocator::getInstance()->HOSPITAL_KEY());
    getClientEmailStats(
        Record::from(m_cmbMenu->selectedItem()).value(QStringLiteral("id")).toInt());
}

void EmailAddressView::getClientEmailStats(int id) {
    m_basis = id;
    // Empty while the answer is awaited; an answer of the basis left is dropped.
    drawLevel(0, {});
    // Both bases share level 0, so the level has to be forgotten before it is requested, or rows
    // of the old basis could stand for the new one.
    frame()->forget(0);
    frame()->request(0);
}

strandkit::Task* EmailAddressView::fetch(int) {
    ReportService* service = ServiceLocator::getInstance()->reportService;
    ReportParamVo parameters;
    parameters.Level = 0;
    // Basis 0 asks GetClientEmailStats and any other value the transaction-based operation. Both
    // take the same key and parameters, so only the operation differs.
    return call(m_basis == 0
                    ? bindOperation(service, &ReportService::GetClientEmailStats)
                    : bindOperation(service, &ReportService::GetClientTransactionEmailStats),
                {m_indexKey, QVariant::fromValue(parameters)});
}

void EmailAddressView::drawLevel(int, const QVariantList& rows) {
    showPieOrList(rows);
}
