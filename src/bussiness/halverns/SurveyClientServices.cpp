/*
 * Describes the survey calls to the base and takes the one remote object. Beside plain entries,
 * some carry a third string that reorders the parameters or begins with $hosp, a name that no
 * method here takes as an argument.
 */
#include "bussiness/halverns/SurveyClientServices.h"

SurveyClientServices::SurveyClientServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("SurveyClientServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& SurveyClientServices::operations() {
    // For GetResponseTakerBySurvey the caller passes surveyId, page, first, second, while the
    // third string reads $hosp, surveyId, first, second, page: five names for four arguments. In
    // GetResponseTakerByQuestion the defaults are written into the types, false for firstFlag and
    // true for secondFlag, and the page moves from third place to last. Keep both strings in step
    // with the header's signature.
    static const OperationTable table{
        {"GetSurvey", "hospitalId:i page:a"},
        {"GetQuestionBySurvey", "surveyId:i page:a"},
        {"GetAnswerByQuestion", "questionId:i"},
        {"GetSurveyList", "hospitalId:i"},
        {"GetQuestionListBySurvey", "surveyId:i"},
        {"GetResponseStatusBySurvey", "surveyId:i", "$hosp surveyId"},
        {"DuplicateSurvey", "surveyId:i", "$hosp surveyId"},
        {"GetResponseTakerBySurvey", "surveyId:i page:a first:b second:b",
         "$hosp surveyId first second page"},
        {"GetSurveyResponseByTaker", "first:i second:i", "$hosp first second"},
        {"GetResponseTakerByQuestion",
         "first:i second:i page:a firstFlag:b=false secondFlag:b=true",
         "first second firstFlag secondFlag page"},
        {"GetResponseTakerByResponse",
         "first:i second:i third:i text:s page:a firstFlag:b=false secondFlag:b=true",
         "first second third text page"},
        {"GetResponseByQuestion", "hospitalId:i questionId:i page:a"},
        {"GetResponseByMultipleQuestion", "number:i questionIds:l"},
        {"GetAlternateResponseByQuestion", "hospitalId:i questionId:i page:a"},
        {"GetQuestionAnswerBySurvey", "surveyId:i page:a"},
        {"PublishSurvey", "hospitalId:i surveyIds:l publish:b"},
        {"RemoveSurvey", "surveyIds:l"},
        {"RemoveSurveyAnswer", "answerIds:l"},
        {"RemoveSurveyQuestion", "questionIds:l"},
        {"UpdateSurvey", "number:i survey:a"},
        {"UpdateSurveyQuestion", "number:i question:a"},
        {"UpdateMultipleSurveyQuestion", "number:i questions:l"},
        {"UpdateSurveyAnswer", "number:i answer:a"},
        {"UpdateMultipleSurveyAnswer", "number:i answers:l"},
        {"SetSurveyTakenViewedStatus", "ids:l"},
        {"RemoveSubmittedSurvey", "first:d second:d third:d"},
        {"SetSurveyTakenReviewedStatus", "ids:l reviewed:b"},
        {"SendSurveyInvitation", "hospitalId:i memberId:i ownerId:i subject:s message:s"},
    };
    return table;
}
