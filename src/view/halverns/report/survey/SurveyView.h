#pragma once

#include "helper/viewerbase/ViewBase.h"

class HospitalSwitchGuard;
class LatestCall;
class LoadingView;
class MultiSelectComponent;
class RetryButton;
class SurveyList;

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "Survey Results": the hospital's surveys in a picker (published first, the first one
// chosen) and three entries that open the chosen survey's statistics, its takers or its
// answers question by question, each with {surveyList, selectedSurvey}. Kept alive while
// those screens cover it; the surveys load once.
class SurveyView : public ViewBase {
    Q_OBJECT

public:
    explicit SurveyView(QWidget* parent = nullptr);

    // {Label, id}: "Statistics" 0, "Taker" 1, "Question" 2.
    static QVariantList entries();

    SurveyList* surveyList() const { return m_surveys; }
    MultiSelectComponent* cmbSurvey() const { return m_cmbSurvey; }
    toolkit::ListView* list() const { return m_list; }

protected:
    void creationComplete() override;

private:
    void loadSurveys();
    void surveysArrived(const QVariant& answer);
    void entryTapped(int index, const QVariant& entry);

    SurveyList* m_surveys;
    MultiSelectComponent* m_cmbSurvey;
    toolkit::ArrayCollection* m_entries;
    toolkit::ListView* m_list;
    LoadingView* m_loading;
    RetryButton* m_retry;
    LatestCall* m_load;
    HospitalSwitchGuard* m_hospital = nullptr;
};
