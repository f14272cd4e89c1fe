#pragma once

#include "helper/viewerbase/ViewBase.h"

#include <QVariantList>

class ChartPanel;
class LatestCall;
class LoadingView;
class MultiSelectComponent;
class PagedArrayCollection;
class QLabel;
class QPushButton;
class RetryButton;
class SurveyList;

// "Survey Results" by question: a survey picker, the current question, a pie of its answers
// with a legend, Previous and Next within the survey's questions, and the question's
// alternate answers on a screen of their own. Opened from the hub with {surveyList,
// selectedSurvey}, or with no data from the report menu, when it loads the surveys itself.
// Kept alive while other screens cover it.
//
// Answers belong to the question they were asked for: a reply for a survey or question the
// user has left is dropped, and the alternate answers are asked for the question whose answers
// just arrived. A pick clears the question left at once, and a step its chart and alternate
// answers; the steps and the alternate answers button wait for the new question's answers.
class SurveyResultView : public ViewBase {
    Q_OBJECT

public:
    explicit SurveyResultView(QWidget* parent = nullptr);

    MultiSelectComponent* cmbSurvey() const { return m_cmbSurvey; }
    ChartPanel* chartPanel() const { return m_chart; }
    PagedArrayCollection* questions() const { return m_questions; }
    QLabel* lblQuestion() const { return m_lblQuestion; }
    QLabel* lblCounter() const { return m_lblCounter; }
    QPushButton* btnPrevious() const { return m_btnPrevious; }
    QPushButton* btnNext() const { return m_btnNext; }
    QPushButton* btnAlternate() const { return m_btnAlternate; }
    QVariantList surveyAlternate() const { return m_surveyAlternate; }
    SurveyList* surveyList() const { return m_surveys; }

protected:
    void creationComplete() override;

private:
    void surveysArrived(const QVariant& answer);
    void loadQuestions(const QVariant& survey);
    void questionsArrived(const QVariant& answer);
    void step(int by);
    void showQuestion();
    void answersArrived(const QVariant& questionId, const QVariant& answer);
    void enableSteps(bool enabled);
    void clearQuestion(const QString& notice);
    void retry();

    SurveyList* m_surveys = nullptr;
    MultiSelectComponent* m_cmbSurvey;
    QLabel* m_lblCounter;
    QLabel* m_lblQuestion;
    ChartPanel* m_chart;
    QPushButton* m_btnPrevious;
    QPushButton* m_btnNext;
    QPushButton* m_btnAlternate;
    QLabel* m_noData;
    LoadingView* m_loading;
    RetryButton* m_retry;
    PagedArrayCollection* m_questions;
    QVariantList m_surveyAlternate;
    LatestCall* m_surveyCall;
    LatestCall* m_questionCall;
    LatestCall* m_answerCall;
    LatestCall* m_alternateCall;
};
