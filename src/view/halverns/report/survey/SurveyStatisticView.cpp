/*
 * Shows the response counts of the picked survey by adapting the paged base list to an answer that
 * comes whole. The constructor makes each answer replace the rows, reports a single page and binds
 * the server call. Picking and reloading stay in SurveyPickedList.
 */
#include "view/halverns/report/survey/SurveyStatisticView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "helper/viewerbase/PagedListController.h"
#include "view/halverns/report/ReportRowRenderer.h"

SurveyStatisticView::SurveyStatisticView(QWidget* parent)
    : SurveyPickedList(tr("Survey Statistics"), tr("No responses to this survey yet."),
                       QStringLiteral("Label"), &ReportRowRenderer::totalLine, parent) {
    // One answer holds every row: it replaces, and no further page is asked.
    paging()->setAlwaysReplace(true);
    paging()->setPageReader([](const QVariant& answer) {
        PagedListController::Page page = PagedListController::readPage(answer);
        // The answer is read in the usual way, then its page count is overridden: with one page in
        // all, scrolling has no second page to ask for.
        page.pageCount = 1;
        return page;
    });
    setOperation(
        bindOperation(ServiceLocator::getInstance()->bsSurveyClient,
                      &SurveyClientServices::GetResponseStatusBySurvey),
        [](const QVariant& surveyId, int, int) { return QVariantList{surveyId}; },
        tr("Loading the survey's statistics"));
}
