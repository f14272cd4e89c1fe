#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The lab data with real ids and other argument shapes, and the status list of unassociated lab
// results.
class BSVevAdizService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSVevAdizService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetParamResultByTestAndPet(Arg hospitalId, Arg testId, Arg petId) {
        return send(__func__, {hospitalId, testId, petId});
    }
    AsyncToken* GetMultipleParamResultByTestAndPet(Arg hospitalId, Arg testIds, Arg petId) {
        return send(__func__, {hospitalId, testIds, petId});
    }
    AsyncToken* GetTestByWatchlistAnimal(Arg petId, Arg hospitalId = {}) {
        return send(__func__, {petId, hospitalId});
    }
    AsyncToken* CompareTest(Arg hospitalId, Arg first, Arg second) {
        return send(__func__, {hospitalId, first, second});
    }
    AsyncToken* RemoveMultipleAssociatedLabsWatchlist(Arg hospitalId, Arg petId, Arg list) {
        return send(__func__, {hospitalId, petId, list});
    }
    AsyncToken* GetAssociatedAViMark(Arg first, Arg second) {
        return send(__func__, {first, second});
    }
    AsyncToken* GetPetUnssociatedVevadiz(Arg first, Arg second, Arg third, Arg number) {
        return send(__func__, {first, second, third, number});
    }
    AsyncToken* GetRecentTestByDate(Arg hospitalId, Arg fromDate, Arg toDate, Arg first,
                                    Arg second) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second});
    }
    AsyncToken* UpdateTempAssociated(Arg resultPetId, Arg petId) {
        return send(__func__, {resultPetId, petId});
    }
    AsyncToken* UpdateMultipleLabsStatus(Arg statusList) { return send(__func__, {statusList}); }
    AsyncToken* UpdateMultipleVevAdizStatus(Arg statusList) { return send(__func__, {statusList}); }
    AsyncToken* UpdateAllRecentLabsStatus(Arg hospitalId, Arg text1, Arg text2, Arg text3,
                                          Arg text4) {
        return send(__func__, {hospitalId, text1, text2, text3, text4});
    }
    AsyncToken* UpdateAllVevAdiZtatus(Arg hospitalId, Arg text1, Arg number, Arg text2) {
        return send(__func__, {hospitalId, text1, number, text2});
    }
};
