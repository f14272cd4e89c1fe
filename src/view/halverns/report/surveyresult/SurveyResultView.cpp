/*
 * Walks a survey's questions one at a time through a chain of server calls: the surveys, the
 * questions of one survey, the answers to one question, then its alternate answers. A reply
 * handler starts the next call, so the chain can be entered midway: handed-over surveys skip the
 * first call, a pick restarts at the questions and a step at the answers. m_questions holds the
 * place in the survey, and the counter, question text and step buttons are set from it. Entering
 * midway first drops or clears what belongs to the later links.
 */
#include "view/halverns/report/surveyresult/SurveyResultView.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"
#include "bussiness/halverns/SurveyClientServices.h"
#include "helper/DisplayText.h"
#include "helper/chart/ChartBuilder.h"
#include "helper/chart/ChartPanel.h"
#include "helper/component/MultiSelectComponent.h"
#include "helper/hello/collections/PagedArrayCollection.h"
#include "helper/viewerbase/HospitalSwitchGuard.h"
#include "helper/viewerbase/LatestCall.h"
#include "helper/viewerbase/RetryButton.h"
#include "model/ModelLocator.h"
#include "platform/amf/Record.h"
#include "toolkit/ScreenMargins.h"
#include "view/components/LoadingView.h"
#include "view/halverns/report/survey/SurveyList.h"
#include "vo/halverns/PaginationVo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDefault = QStringLiteral("default");
const QString kLoading = QStringLiteral("loading");
const QString kNoData = QStringLiteral("no_data");

SurveyClientServices* surveys() {
    return ServiceLocator::getInstance()->bsSurveyClient;
}

QVariant hospital() {
    return ModelLocator::getInstance()->HOSPITAL_KEY();
}

// Answers ask page 1, alternate answers page 0, both of 100: as the server expects them.
QVariant page(int index) {
    PaginationVo paging;
    paging.PageIndex = index;
    paging.PageSize = 100;
    return QVariant::fromValue(paging);
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// Members are initialised in the order the header declares them, so m_retry has to stay declared
// ahead of the four calls that are constructed with it.
SurveyResultView::SurveyResultView(QWidget* parent)
    : ViewBase(parent)
    , m_cmbSurvey(SurveyList::makePicker(this, nullptr))
    , m_lblCounter(new QLabel(this))
    , m_lblQuestion(new QLabel(this))
    , m_chart(new ChartPanel(this))
    , m_btnPrevious(button(QStringLiteral("btnPrevious"), tr("Previous"), this))
    , m_btnNext(button(QStringLiteral("btnNext"), tr("Next"), this))
    , m_btnAlternate(button(QStringLiteral("btnAlternate"), tr("Alternate Answers"), this))
    , m_noData(new QLabel(tr("The hospital has no surveys."), this))
    , m_loading(new LoadingView(this))
    , m_retry(new RetryButton(this, [this] { retry(); }))
    , m_questions(new PagedArrayCollection(this))
    , m_surveyCall(new LatestCall(this,
                                  bindOperation(surveys(), &SurveyClientServices::GetSurveyList),
                                  tr("Loading the surveys"), m_retry))
    , m_questionCall(new LatestCall(
          this, bindOperation(surveys(), &SurveyClientServices::GetQuestionListBySurvey),
          tr("Loading the survey's questions"), m_retry))
    , m_answerCall(new LatestCall(
          this, bindOperation(surveys(), &SurveyClientServices::GetResponseByQuestion),
          tr("Loading the question's answers"), m_retry))
    , m_alternateCall(new LatestCall(
          this, bindOperation(surveys(), &SurveyClientServices::GetAlternateResponseByQuestion),
          tr("Loading the alternate answers"), m_retry)) {
    setTitle(tr("Survey Results"));
    setKeptAlive(true);
    // With one question to a page, the page number is the question's number, the page count is the
    // number of questions, and getItemAt(0) is the current question.
    m_questions->setPageSize(1);
    m_lblCounter->setObjectName(QStringLiteral("lblCounter"));
    m_lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    for (QLabel* label : {m_lblCounter, m_lblQuestion, m_noData}) {
        // The question's title comes from the server; as plain text, angle brackets in it show as
        // typed instead of being read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_chart->setObjectName(QStringLiteral("chartPanel"));
    m_noData->setObjectName(QStringLiteral("noData"));
    m_noData->setAlignment(Qt::AlignCenter);
    m_loading->setObjectName(QStringLiteral("loadingView"));
    m_btnPrevious->setEnabled(false);
    m_btnNext->setEnabled(false);
    m_btnAlternate->setEnabled(false);

    QHBoxLayout* buttons = toolkit::ScreenMargins::controlRow();
    buttons->addWidget(m_btnPrevious);
    buttons->addWidget(m_btnNext);
    buttons->addWidget(m_btnAlternate);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("questionPart"));
    auto* part = new QVBoxLayout(content);
    part->setContentsMargins(0, 0, 0, 0);
    part->addWidget(m_lblCounter);
    part->addWidget(m_lblQuestion);
    part->addWidget(m_chart, 1);
    part->addLayout(buttons);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(toolkit::ScreenMargins::around(m_cmbSurvey));
    column->addWidget(m_loading);
    column->addWidget(m_retry);
    column->addWidget(content, 1);
    column->addWidget(m_noData, 1);
    states()->addState(kDefault);
    states()->addState(kLoading);
    states()->addState(kNoData);
    states()->includeIn(m_loading, {kLoading});
    states()->includeIn(m_noData, {kNoData});
    states()->excludeFrom(content, {kNoData});
    setCurrentState(kDefault);

    connect(m_cmbSurvey, &MultiSelectComponent::change, this,
            [this](const QVariant& survey) { loadQuestions(survey); });
    connect(m_btnPrevious, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_btnNext, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_btnAlternate, &QPushButton::clicked, this, [this] {
        // The variant takes the list as a value at the moment of the click, so clearing
        // m_surveyAlternate for another question later doesn't empty what was handed over here.
        openScreen(QStringLiteral("SurveyAlternateResultView"), QVariant(m_surveyAlternate));
    });
    // Failed answers leave the question without a chart; the steps lead on from it.
    connect(m_answerCall, &LatestCall::failed, this, [this] { enableSteps(true); });
}

void SurveyResultView::creationComplete() {
    // Kept alive: a hospital switch closes it rather than show another hospital's answers.
    auto* switchGuard = new HospitalSwitchGuard(
        this,
        [this] {
            for (LatestCall* call : {m_surveyCall, m_questionCall, m_answerCall, m_alternateCall})
                call->drop();
        },
        HospitalSwitchGuard::OnSwitch::Close);
    switchGuard->stamp();
    setCurrentState(kLoading);
    const Record given = Record::from(data());
    // With a surveyList in the data the first call is skipped, and the loading state set above
    // lasts until questionsArrived.
    if (Record::isRecord(data()) && given.contains(QStringLiteral("surveyList"))) {
        m_surveys = SurveyList::fromHandOver(given.value(QStringLiteral("surveyList")), this);
        m_cmbSurvey->setDataProvider(m_surveys);
        const QVariant selected = given.value(QStringLiteral("selectedSurvey"));
        const int chosen = m_surveys->indexOfId(Record::from(selected).value(QStringLiteral("Id")));
        // A selected survey whose Id is not in the list leaves the picker's choice alone; its
        // questions are asked for all the same.
        if (chosen >= 0)
            m_cmbSurvey->setSelectedIndex(chosen);
        loadQuestions(selected);
        return;
    }
    m_surveys = new SurveyList(this);
    m_cmbSurvey->setDataProvider(m_surveys);
    m_surveyCall->send({hospital()}, [this](const QVariant& answer) { surveysArrived(answer); });
}

void SurveyResultView::surveysArrived(const QVariant& answer) {
    m_surveys->setSurveys(LatestCall::rowsOf(answer));
    // No surveys ends the chain here: the notice replaces the question part and no questions are
    // asked for.
    if (m_surveys->isEmpty()) {
        m_cmbSurvey->setDataProvider(m_surveys);
        setCurrentState(kNoData);
        return;
    }
    setCurrentState(kDefault);
    m_cmbSurvey->setDataProvider(m_surveys);
    m_cmbSurvey->setSelectedIndex(0);
    loadQuestions(m_surveys->getItemAt(0));
}

void SurveyResultView::loadQuestions(const QVariant& survey) {
    // Whatever was asked for the survey left is of no use now.
    m_answerCall->drop();
    m_alternateCall->drop();
    // The old questions go before the call rather than when it returns, so a failed call can't
    // leave them behind under the newly picked survey.
    m_questions->setSource({});
    clearQuestion(QString());
    m_questionCall->send({Record::from(survey).value(QStringLiteral("Id"))},
                         [this](const QVariant& answer) { questionsArrived(answer); });
}

void SurveyResultView::questionsArrived(const QVariant& answer) {
    setCurrentState(kDefault);
    QVariantList questions;
    // Rows that are no records are left out, so the counter and the steps cover real questions
    // only: three rows with one that is no record give "Question 1 of 2".
    for (const QVariant& question : LatestCall::rowsOf(answer))
        if (Record::isRecord(question))
            questions << question;
    m_questions->setSource(questions);
    m_questions->setCurrentPage(1);
    if (questions.isEmpty()) {
        clearQuestion(tr("This survey has no questions."));
        return;
    }
    showQuestion();
}

void SurveyResultView::step(int by) {
    // With 3 questions, step(1) from page 3 gives 4 and step(-1) from page 1 gives 0; both return
    // and leave the page and the chart as they are.
    const double next = m_questions->currentPage() + by;
    if (next < 1 || next > m_questions->numberOfPages())
        return;
    m_questions->setCurrentPage(next);
    showQuestion();
}

void SurveyResultView::showQuestion() {
    const Record question = Record::from(m_questions->getItemAt(0));
    m_lblCounter->setText(
        tr("Question %1 of %2").arg(m_questions->currentPage()).arg(m_questions->numberOfPages()));
    m_lblQuestion->setText(
        DisplayText::of(question.value(QStringLiteral("Title")), DisplayText::Breaks::Blanks));
    // The chart and the alternate answers of the question left go; the steps and the
    // alternate answers wait for this question's answers.
    ChartBuilder::clear(m_chart);
    m_surveyAlternate.clear();
    enableSteps(false);
    m_btnAlternate->setEnabled(false);
    // The Id is captured with the call, so that answersArrived asks for the alternate answers of
    // this same question and need not read the current page again.
    const QVariant questionId = question.value(QStringLiteral("Id"));
    // An alternate reply still on its way would otherwise fill m_surveyAlternate again after the
    // clear above, with the previous question's answers.
    m_alternateCall->drop();
    m_answerCall->send(
        {hospital(), questionId, page(1)},
        [this, questionId](const QVariant& answer) { answersArrived(questionId, answer); });
}

// Alternate answers are asked for only once the answers have come, so a failed answers call leaves
// the alternate button off and sends no further call.
void SurveyResultView::answersArrived(const QVariant& questionId, const QVariant& answer) {
    enableSteps(true);
    m_btnAlternate->setEnabled(true);
    ChartBuilder::drawPie(m_chart, LatestCall::rowsOf(answer), QStringLiteral("Total"),
                          QStringLiteral("ResponseText"));
    m_alternateCall->send({hospital(), questionId, page(0)}, [this](const QVariant& alternate) {
        m_surveyAlternate = LatestCall::rowsOf(alternate);
    });
}

// The flag can only hold the buttons back; the ends of the survey still count. On page 1 of 3
// enableSteps(true) turns on Next alone, on page 3 Previous alone, and with a single question
// neither.
void SurveyResultView::enableSteps(bool enabled) {
    const double current = m_questions->currentPage();
    m_btnPrevious->setEnabled(enabled && current > 1);
    m_btnNext->setEnabled(enabled && current < m_questions->numberOfPages());
}

// Puts the question part back to empty. The notice is blank while questions are on their way and
// gives the reason when a survey has none.
void SurveyResultView::clearQuestion(const QString& notice) {
    enableSteps(false);
    m_btnAlternate->setEnabled(false);
    m_lblCounter->setText(QString());
    m_lblQuestion->setText(notice);
    ChartBuilder::clear(m_chart);
    m_surveyAlternate.clear();
}

// One retry button serves the whole chain, so a press is passed to all four calls and not just to
// one of them.
void SurveyResultView::retry() {
    for (LatestCall* call : {m_surveyCall, m_questionCall, m_answerCall, m_alternateCall})
        call->retryFailed();
}
