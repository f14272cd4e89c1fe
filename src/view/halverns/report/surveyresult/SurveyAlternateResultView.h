#pragma once

#include "helper/viewerbase/ViewBase.h"

namespace toolkit {
class ArrayCollection;
class ListView;
} // namespace toolkit

// "View Alternate Answer": the answers takers wrote in their own words to one question, each
// with its count, as the results screen handed them (opened with the list itself). Loads
// nothing.
class SurveyAlternateResultView : public ViewBase {
    Q_OBJECT

public:
    explicit SurveyAlternateResultView(QWidget* parent = nullptr);

    toolkit::ListView* list() const { return m_list; }
    toolkit::ArrayCollection* surveyReport() const { return m_surveyReport; }

protected:
    void creationComplete() override;

private:
    toolkit::ArrayCollection* m_surveyReport;
    toolkit::ListView* m_list;
};
