/*
 * Lists the takers of the picked survey ten at a time. The constructor gives the base list its
 * server call and argument builder, while takerLine() composes the second line of each row. The
 * base supplies the survey id, page and size whenever a request is built.
 */
#include "view/halverns/report/survey/SurveyTakerView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "helper/viewerbase/PagedListController.h"
#include "platform/amf/Record.h"
#include "vo/halverns/PaginationVo.h"

SurveyTakerView::SurveyTakerView(QWidget* parent)
    : SurveyPickedList(tr("Survey Taker"), tr("No one has taken this survey yet."),
                       QStringLiteral("TakerName"), &SurveyTakerView::takerLine, parent) {
    paging()->setPageSize(10);
    setOperation(
        bindOperation(ServiceLocator::getInstance()->bsSurveyClient,
                      &SurveyClientServices::GetResponseTakerBySurvey),
        [](const QVariant& surveyId, int page, int size) {
            PaginationVo paging;
            paging.PageIndex = page;
            paging.PageSize = size;
            return QVariantList{surveyId, QVariant::fromValue(paging), false, false};
        },
        tr("Loading the survey's takers"));
}

// The name is lowered before the test, so "Anonymous" with status "Done" gives "Status: Done". A
// named taker without an e-mail still gets the "Email: " label, followed by nothing.
QString SurveyTakerView::takerLine(const QVariant& row) {
    const Record taker = Record::from(row);
    const QString status = tr("Status: ") + taker.value(QStringLiteral("TakenStatus")).toString();
    if (taker.value(QStringLiteral("TakerName")).toString().toLower() == QLatin1String("anonymous"))
        return status;
    return tr("Email: ") + taker.value(QStringLiteral("TakerEmail")).toString() +
           QStringLiteral(" | ") + status;
}
