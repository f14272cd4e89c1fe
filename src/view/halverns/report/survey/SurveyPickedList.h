#pragma once

#include "helper/viewerbase/ViewBase.h"
#include "strandkit/task/DelegateInvoker.h"

#include <functional>

class LoadingView;
class MultiSelectComponent;
class PagedListController;
class QLabel;
class SurveyList;

namespace toolkit {
class ListView;
}

// What the takers and the statistics of a survey share: opened with {surveyList,
// selectedSurvey}, a picker of their own over that list with the given survey chosen, and a
// list of the chosen survey's rows in the two-line row, with a loading strip and a no-data
// panel. A pick starts the list anew for the picked survey at once; an answer still out for the
// survey left is dropped, so the rows always belong to the survey in the picker.
// A hospital switch closes the screen, as the shared list then holds the new hospital's surveys.
class SurveyPickedList : public ViewBase {
    Q_OBJECT

public:
    using Arguments = std::function<QVariantList(const QVariant& surveyId, int page, int size)>;
    using SecondLine = std::function<QString(const QVariant& row)>;

    SurveyPickedList(const QString& title, const QString& noDataText, const QString& titleField,
                     SecondLine secondLine, QWidget* parent = nullptr);

    MultiSelectComponent* cmbSurvey() const { return m_cmbSurvey; }
    toolkit::ListView* list() const { return m_list; }
    PagedListController* paging() const { return m_paging; }
    QVariant selectedSurvey() const { return m_selectedSurvey; }

protected:
    void setOperation(strandkit::DelegateInvoker::Operation operation, Arguments arguments,
                      const QString& failureText);
    void creationComplete() override;

private:
    void surveyPicked(const QVariant& survey);

    SurveyList* m_surveys = nullptr;
    MultiSelectComponent* m_cmbSurvey;
    toolkit::ListView* m_list;
    QLabel* m_noData;
    LoadingView* m_loading;
    PagedListController* m_paging;
    QVariant m_selectedSurvey;
};
