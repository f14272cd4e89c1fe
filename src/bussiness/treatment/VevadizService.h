/*
 * Gives lab and radiology operations a method each, with no logic beyond packing the arguments.
 * Control goes from the method to the base's send() with the name from __func__, and the token for
 * the call comes back to the caller. The name and the argument order have to agree with the entry
 * in operations(). Since all arguments are of type Arg, a wrong order compiles without complaint.
 * The lab and radiology halves mirror each other in many calls, but their argument lists are not
 * always the same.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Lab tests and radiology studies of the practice data, their status lists and association with
// patients.
class VevadizService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit VevadizService(QObject* parent = nullptr);
    static const OperationTable& operations();

    // Const, so it keeps pointing at the object remote(0) gave during construction.
    RemoteObject* const service;

    // Takes the same arguments as DoResponseSearch; the two calls differ only in the operation
    // name sent.
    AsyncToken* DoSearch(Arg hospitalId, Arg text1, Arg text2, Arg text3) {
        return send(__func__, {hospitalId, text1, text2, text3});
    }
    AsyncToken* DoResponseSearch(Arg hospitalId, Arg text1, Arg text2, Arg text3) {
        return send(__func__, {hospitalId, text1, text2, text3});
    }
    AsyncToken* GetRecentTestByDate(Arg hospitalId, Arg fromDate, Arg toDate, Arg first, Arg second,
                                    Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second, page});
    }
    // Has no first and second flags, unlike GetRecentTestByDate, so the page follows the dates
    // directly.
    AsyncToken* GetRecentTestExcludedLabInfoByDate(Arg hospitalId, Arg fromDate, Arg toDate,
                                                   Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, page});
    }
    // Takes a number of days instead of a pet id or a date range.
    AsyncToken* GetTestByUnassociatedPet(Arg hospitalId, Arg days, Arg first, Arg second,
                                         Arg page) {
        return send(__func__, {hospitalId, days, first, second, page});
    }
    AsyncToken* GetTestByAssociatedPet(Arg hospitalId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, petId, page});
    }
    AsyncToken* GetTestByWatchlistAnimal(Arg hospitalId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, petId, page});
    }
    // testIds is a list and comes before petId. GetParamResultByTestAndPet is the form for a
    // single test id, with the same order.
    AsyncToken* GetMultipleParamResultByTestAndPet(Arg hospitalId, Arg testIds, Arg petId) {
        return send(__func__, {hospitalId, testIds, petId});
    }
    AsyncToken* GetParamResultByTestAndPet(Arg hospitalId, Arg testId, Arg petId) {
        return send(__func__, {hospitalId, testId, petId});
    }
    // first and second are both declared as lists (l), so even a single value on one side belongs
    // in a list.
    AsyncToken* CompareTest(Arg hospitalId, Arg first, Arg second) {
        return send(__func__, {hospitalId, first, second});
    }
    // resultPetId goes before petId. Both are declared i, so swapping them would still fit the
    // table while exchanging their roles in the call.
    AsyncToken* UpdateLabAssociatedPet(Arg hospitalId, Arg resultPetId, Arg petId) {
        return send(__func__, {hospitalId, resultPetId, petId});
    }
    // Sends the list as the only argument, with no hospital id beside it.
    AsyncToken* UpdateMultipleRecentLabStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    AsyncToken* UpdateAllRecentLabStatus(Arg hospitalId, Arg text1, Arg text2, Arg text3,
                                         Arg text4) {
        return send(__func__, {hospitalId, text1, text2, text3, text4});
    }
    AsyncToken* UpdateLabAssociatedStatus(Arg hospitalId, Arg first, Arg second, Arg text1,
                                          Arg text2) {
        return send(__func__, {hospitalId, first, second, text1, text2});
    }
    AsyncToken* UpdateMultipleLabAssociatedStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    // The capital A in the middle of the name is part of what __func__ sends and of the table
    // entry; the class name is spelled without it.
    AsyncToken* UpdateAllVevAdizStatus(Arg hospitalId, Arg text1, Arg number, Arg text2) {
        return send(__func__, {hospitalId, text1, number, text2});
    }
    AsyncToken* RemoveMultipleAssociatedLabsWatchlist(Arg hospitalId, Arg petId, Arg list) {
        return send(__func__, {hospitalId, petId, list});
    }
    // Five texts and a flag, with no hospital id in front, unlike most calls of this class.
    AsyncToken* SendLabresult(Arg text1, Arg text2, Arg text3, Arg text4, Arg text5, Arg flag) {
        return send(__func__, {text1, text2, text3, text4, text5, flag});
    }
    AsyncToken* GetRecentRadiologyExamByDate(Arg hospitalId, Arg fromDate, Arg toDate, Arg first,
                                             Arg second, Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second, page});
    }
    AsyncToken* GetRadiologyExamByAssociatedPet(Arg hospitalId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, petId, page});
    }
    AsyncToken* GetRadiologyExamByWatchlistAnimal(Arg hospitalId, Arg petId, Arg page) {
        return send(__func__, {hospitalId, petId, page});
    }
    AsyncToken* UpdateMultipleRadiologyAssociatedStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    AsyncToken* UpdateMultipleRecentRadiologyStatus(Arg statusList) {
        return send(__func__, {statusList});
    }
    // Here number and list stand between the two texts. UpdateAllRecentRadiologyStatus has no
    // number, and its list comes fifth, after three texts, so arguments can't be carried over from
    // one call to the other.
    AsyncToken* UpdateAllRadiologyStatus(Arg hospitalId, Arg text1, Arg number, Arg list,
                                         Arg text2) {
        return send(__func__, {hospitalId, text1, number, list, text2});
    }
    AsyncToken* UpdateAllRecentRadiologyStatus(Arg hospitalId, Arg text1, Arg text2, Arg text3,
                                               Arg list, Arg text4) {
        return send(__func__, {hospitalId, text1, text2, text3, list, text4});
    }
    AsyncToken* UpdateRadiologyAssociatedStatus(Arg hospitalId, Arg first, Arg second, Arg text1,
                                                Arg text2) {
        return send(__func__, {hospitalId, first, second, text1, text2});
    }
    // Takes a study id and no page, unlike the exam reads around it.
    AsyncToken* GetRadiologyNoteByStudy(Arg hospitalId, Arg studyId) {
        return send(__func__, {hospitalId, studyId});
    }
    AsyncToken* GetRadiologyExamByUnassociatedPet(Arg hospitalId, Arg days, Arg first, Arg second,
                                                  Arg page) {
        return send(__func__, {hospitalId, days, first, second, page});
    }
    // Same order as UpdateLabAssociatedPet: the result's pet id first, then the pet id.
    AsyncToken* UpdateRadiologyAssociatedPet(Arg hospitalId, Arg resultPetId, Arg petId) {
        return send(__func__, {hospitalId, resultPetId, petId});
    }
    // petId is a single id, while resultPetIds is a list, declared l.
    AsyncToken* RemoveMultipleAssociatedRadiologyWatchlist(Arg hospitalId, Arg petId,
                                                           Arg resultPetIds) {
        return send(__func__, {hospitalId, petId, resultPetIds});
    }
};
