/*
 * Loads the hospital's surveys into a picker and opens a results screen for the chosen one.
 * Creation and a hospital switch both go through loadSurveys(), which empties the list, clears the
 * choice and sends the request; surveysArrived() fills the list and preselects the first survey. A
 * tap on a menu entry maps its id to a screen name and hands over the shared list with the survey.
 * No screen opens until a survey is selected.
 */
#include "view/halverns/report/survey/SurveyView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/LatestCall.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ArrayCollection.h"
#include "toolkit/ListView.h"
#include "view/apptools/MenuRows.h"
#include "view/components/LoadingView.h"
#include "view/halverns/report/survey/SurveyList.h"
#include "view/more/MenuRowRenderer.h"

#include <QVBoxLayout>

// The retry button and the call refer to each other. The call takes the button, so the button is
// built first; the button's lambda reads m_load only when it runs, by which time the constructor
// has set it.
SurveyView::SurveyView(QWidget* parent)
    : ViewBase(parent)
    , m_surveys(new SurveyList(this))
    , m_cmbSurvey(SurveyList::makePicker(this, m_surveys))
    , m_entries(new toolkit::ArrayCollection(entries(), this))
    , m_list(new toolkit::ListView(this))
    , m_loading(new LoadingView(this))
    , m_retry(new RetryButton(this, [this] { m_load->retryFailed(); }))
    , m_load(new LatestCall(this,
                            bindOperation(ServiceLocator::getInstance()->bsSurveyClient,
                                          &SurveyClientServices::GetSurveyList),
                            tr("Loading the surveys"), m_retry)) {
    setTitle(tr("Survey Results"));
    setKeptAlive(true);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory([] {
        auto* row = new MenuRowRenderer(MenuRowRenderer::Arrow);
        row->setLabelField(QStringLiteral("Label"));
        return row;
    });
    m_list->setDataProvider(m_entries);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    states()->addState(QStringLiteral("default"));
    states()->addState(QStringLiteral("loading"));
    states()->includeIn(m_loading, {QStringLiteral("loading")});
    setCurrentState(QStringLiteral("default"));
    connect(m_list, &toolkit::ListView::itemClicked, this, &SurveyView::entryTapped);
    // Kept alive: after a hospital switch the surveys are the new hospital's.
    m_hospital = new HospitalSwitchGuard(this, [this] { loadSurveys(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_cmbSurvey);
    column->addWidget(m_loading);
    column->addWidget(m_retry);
    column->addWidget(m_list, 1);
}

// The order has to match the `screens` list in entryTapped(), where the id serves as the index.
QVariantList SurveyView::entries() {
    return MenuRows::numbered({tr("Statistics"), tr("Taker"), tr("Question")});
}

void SurveyView::creationComplete() {
    loadSurveys();
}

// The old surveys and the choice are cleared before the request goes out. While the answer is
// awaited, entryTapped() finds no selection, so a survey of the previous hospital cannot be
// opened.
void SurveyView::loadSurveys() {
    m_hospital->stamp();
    m_surveys->setSurveys({});
    m_cmbSurvey->setDataProvider(m_surveys);
    m_cmbSurvey->setSelectedIndex(-1);
    m_cmbSurvey->setSelectedItem({});
    setCurrentState(QStringLiteral("loading"));
    m_load->send({ModelLocator::getInstance()->HOSPITAL_KEY()},
                 [this](const QVariant& answer) { surveysArrived(answer); });
}

void SurveyView::surveysArrived(const QVariant& answer) {
    setCurrentState(QStringLiteral("default"));
    m_surveys->setSurveys(LatestCall::rowsOf(answer));
    m_cmbSurvey->setDataProvider(m_surveys);
    // Since published surveys sort first, index 0 is a published survey whenever there is one. An
    // empty answer leaves nothing selected.
    m_cmbSurvey->setSelectedIndex(m_surveys->isEmpty() ? -1 : 0);
}

// A tap is ignored unless the picker has both a survey record and a valid index. Otherwise the id
// picks the screen: 1 opens SurveyTakerView, and an id of 3 or more opens nothing.
void SurveyView::entryTapped(int index, const QVariant& entry) {
    const QVariant survey = m_cmbSurvey->selectedItem();
    if (index < 0 || !Record::isRecord(survey) || m_cmbSurvey->selectedIndex() < 0)
        return;
    static const QStringList screens{QStringLiteral("SurveyStatisticView"),
                                     QStringLiteral("SurveyTakerView"),
                                     QStringLiteral("SurveyResultView")};
    const int id = Record::from(entry).value(QStringLiteral("id")).toInt();
    // The opened screen gets this view's own list, not a copy. The list is a child of this view,
    // so it must not be used after the view is gone.
    if (id >= 0 && id < screens.size())
        openScreen(screens[id], SurveyList::handOver(m_surveys, survey));
}
