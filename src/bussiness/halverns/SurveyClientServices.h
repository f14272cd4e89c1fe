/*
 * Presents the survey calls as methods whose name and argument order must match the table in
 * operations(). send() gets the name from __func__ and the values as a plain list, so position is
 * the only link between a value and its parameter name. The methods keep nothing between calls;
 * each returns the token that send() gives it.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The web site's client surveys: lists, questions, answers, takers, publishing and the invitation
// mail.
class SurveyClientServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit SurveyClientServices(QObject* parent = nullptr);
    // Usable without a service object, and safe to call from the constructor's base initialiser
    // for the same reason.
    static const OperationTable& operations();

    RemoteObject* const service;

    // The paged counterpart of GetSurveyList, which takes the hospital alone; the two are separate
    // table entries, not one call with an optional page.
    AsyncToken* GetSurvey(Arg hospitalId, Arg page) { return send(__func__, {hospitalId, page}); }
    AsyncToken* GetQuestionBySurvey(Arg surveyId, Arg page) {
        return send(__func__, {surveyId, page});
    }
    AsyncToken* GetAnswerByQuestion(Arg questionId) { return send(__func__, {questionId}); }
    AsyncToken* GetSurveyList(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetQuestionListBySurvey(Arg surveyId) { return send(__func__, {surveyId}); }
    // No hospital is asked for here, although the table's third string has $hosp ahead of
    // surveyId.
    AsyncToken* GetResponseStatusBySurvey(Arg surveyId) { return send(__func__, {surveyId}); }
    AsyncToken* DuplicateSurvey(Arg surveyId) { return send(__func__, {surveyId}); }
    AsyncToken* GetResponseTakerBySurvey(Arg surveyId, Arg page, Arg first, Arg second) {
        return send(__func__, {surveyId, page, first, second});
    }
    AsyncToken* GetSurveyResponseByTaker(Arg first, Arg second) {
        return send(__func__, {first, second});
    }
    // The two flags have unlike defaults in the table, false and then true. To set only secondFlag
    // a caller must also write firstFlag, since C++ fills defaults from the right.
    AsyncToken* GetResponseTakerByQuestion(Arg first, Arg second, Arg page, Arg firstFlag = {},
                                           Arg secondFlag = {}) {
        return send(__func__, {first, second, page, firstFlag, secondFlag});
    }
    AsyncToken* GetResponseTakerByResponse(Arg first, Arg second, Arg third, Arg text, Arg page,
                                           Arg firstFlag = {}, Arg secondFlag = {}) {
        return send(__func__, {first, second, third, text, page, firstFlag, secondFlag});
    }
    AsyncToken* GetResponseByQuestion(Arg hospitalId, Arg questionId, Arg page) {
        return send(__func__, {hospitalId, questionId, page});
    }
    // Takes number and a list of questions, with no page, unlike GetResponseByQuestion.
    AsyncToken* GetResponseByMultipleQuestion(Arg number, Arg questionIds) {
        return send(__func__, {number, questionIds});
    }
    AsyncToken* GetAlternateResponseByQuestion(Arg hospitalId, Arg questionId, Arg page) {
        return send(__func__, {hospitalId, questionId, page});
    }
    AsyncToken* GetQuestionAnswerBySurvey(Arg surveyId, Arg page) {
        return send(__func__, {surveyId, page});
    }
    AsyncToken* PublishSurvey(Arg hospitalId, Arg surveyIds, Arg publish) {
        return send(__func__, {hospitalId, surveyIds, publish});
    }
    // Expects the plural form even for one survey: the table types surveyIds with the code l, as
    // it does for answers and questions.
    AsyncToken* RemoveSurvey(Arg surveyIds) { return send(__func__, {surveyIds}); }
    AsyncToken* RemoveSurveyAnswer(Arg answerIds) { return send(__func__, {answerIds}); }
    AsyncToken* RemoveSurveyQuestion(Arg questionIds) { return send(__func__, {questionIds}); }
    AsyncToken* UpdateSurvey(Arg number, Arg survey) { return send(__func__, {number, survey}); }
    AsyncToken* UpdateSurveyQuestion(Arg number, Arg question) {
        return send(__func__, {number, question});
    }
    // Differs from UpdateSurveyQuestion in the code of its second argument, l instead of a, so the
    // two methods cannot stand in for each other.
    AsyncToken* UpdateMultipleSurveyQuestion(Arg number, Arg questions) {
        return send(__func__, {number, questions});
    }
    AsyncToken* UpdateSurveyAnswer(Arg number, Arg answer) {
        return send(__func__, {number, answer});
    }
    AsyncToken* UpdateMultipleSurveyAnswer(Arg number, Arg answers) {
        return send(__func__, {number, answers});
    }
    AsyncToken* SetSurveyTakenViewedStatus(Arg ids) { return send(__func__, {ids}); }
    // Three separate values with the code d, not an id list like the other removals.
    AsyncToken* RemoveSubmittedSurvey(Arg first, Arg second, Arg third) {
        return send(__func__, {first, second, third});
    }
    AsyncToken* SetSurveyTakenReviewedStatus(Arg ids, Arg reviewed) {
        return send(__func__, {ids, reviewed});
    }
    // MemberId and ownerId share one code, as do subject and message, so a swapped pair would fit
    // the table and go out unnoticed.
    AsyncToken* SendSurveyInvitation(Arg hospitalId, Arg memberId, Arg ownerId, Arg subject,
                                     Arg message) {
        return send(__func__, {hospitalId, memberId, ownerId, subject, message});
    }
};
