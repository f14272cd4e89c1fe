/*
 * Shows the list handed over as the screen's data, without a call of its own. The constructor ties
 * an empty collection to the list and attaches the empty notice, and creationComplete then fills
 * that collection.
 */
#include "view/halverns/report/surveyresult/SurveyAlternateResultView.h"

#include "toolkit/ArrayCollection.h"
#include "toolkit/EmptyNotice.h"
#include "toolkit/ListView.h"
#include "view/halverns/report/ReportRowRenderer.h"

#include <QVBoxLayout>

SurveyAlternateResultView::SurveyAlternateResultView(QWidget* parent)
    : ViewBase(parent)
    , m_surveyReport(new toolkit::ArrayCollection(this))
    , m_list(new toolkit::ListView(this)) {
    setTitle(tr("View Alternate Answer"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRendererFactory(ReportRowRenderer::factory(&ReportRowRenderer::totalLine, false,
                                                              QStringLiteral("ResponseText")));
    m_list->setDataProvider(m_surveyReport);
    toolkit::EmptyNotice::attach(m_list, tr("No one wrote an answer of their own."))
        ->setObjectName(QStringLiteral("noAnswers"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
}

void SurveyAlternateResultView::creationComplete() {
    // Data that is no list turns into an empty one here, which leaves the list without rows.
    m_surveyReport->setSource(data().toList());
}
