/*
 * Shows the rows of one survey, chosen in a picker, page by page. A subclass names its server call
 * through setOperation() in its constructor; creationComplete() then unpacks the hand-over record,
 * fills the picker and starts the first load. Each later pick stores the survey and reloads. The
 * stored survey is the single source of the id sent with a request, so it has to be current before
 * a reload begins.
 */
#include "view/halverns/report/survey/SurveyPickedList.h"

#include "helper/component/MultiSelectComponent.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "toolkit/ListView.h"
#include "toolkit/ScreenMargins.h"
#include "view/components/LoadingView.h"
#include "view/halverns/report/ReportRowRenderer.h"
#include "view/halverns/report/survey/SurveyList.h"

#include <QLabel>
#include <QVBoxLayout>

// The picker starts without a list, because the hand-over record is read only in
// creationComplete(). The paging controller is built last, as it takes the list view.
SurveyPickedList::SurveyPickedList(const QString& title, const QString& noDataText,
                                   const QString& titleField, SecondLine secondLine,
                                   QWidget* parent)
    : ViewBase(parent)
    , m_cmbSurvey(SurveyList::makePicker(this, nullptr))
    , m_list(new toolkit::ListView(this))
    , m_noData(new QLabel(noDataText, this))
    , m_loading(new LoadingView(this))
    , m_paging(new PagedListController(this, m_list)) {
    setTitle(title);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(
        ReportRowRenderer::factory(std::move(secondLine), false, titleField));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_noData->setWordWrap(true);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_paging->useStates(m_loading, m_noData);
    // The hub refills the shared survey list on a hospital switch: the screen closes.
    m_paging->followHospital(HospitalSwitchGuard::OnSwitch::Close);
    connect(m_cmbSurvey, &MultiSelectComponent::change, this, &SurveyPickedList::surveyPicked);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(toolkit::ScreenMargins::around(m_cmbSurvey));
    column->addWidget(m_list, 1);
    column->addWidget(m_noData, 1);
    column->addWidget(m_loading);
    column->addWidget(m_paging->retryButton());
}

// Wraps the subclass's argument builder so that it gets the survey id as well as page and size.
// This must run before creationComplete(), which may load at once.
void SurveyPickedList::setOperation(strandkit::DelegateInvoker::Operation operation,
                                    Arguments arguments, const QString& failureText) {
    m_paging->setFailureText(failureText);
    m_paging->setOperation(std::move(operation), [this, arguments = std::move(arguments)](
                                                     int page, int size) {
        // The id is read when a request is built, not when the operation is set, so one operation
        // serves every survey picked later.
        return arguments(Record::from(m_selectedSurvey).value(QStringLiteral("Id")), page, size);
    });
}

void SurveyPickedList::creationComplete() {
    const Record given = Record::from(data());
    m_surveys = SurveyList::fromHandOver(given.value(QStringLiteral("surveyList")), this);
    m_selectedSurvey = given.value(QStringLiteral("selectedSurvey"));
    m_cmbSurvey->setDataProvider(m_surveys);
    // A survey that is not in the list gives -1 and no entry is selected, yet its rows are still
    // loaded below.
    const int chosen =
        m_surveys->indexOfId(Record::from(m_selectedSurvey).value(QStringLiteral("Id")));
    if (chosen >= 0)
        m_cmbSurvey->setSelectedIndex(chosen);
    // Without a survey record there is no id to ask for, so the no-data panel shows and no request
    // is made.
    if (Record::isRecord(m_selectedSurvey))
        m_paging->reload();
    else
        setCurrentState(PagedListController::NO_DATA);
}

// The survey is stored before the reload, because the request arguments read it from the member.
void SurveyPickedList::surveyPicked(const QVariant& survey) {
    m_selectedSurvey = survey;
    m_paging->reload();
}
