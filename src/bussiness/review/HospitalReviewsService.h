#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Administration of review collection, on the review service's own endpoint.
class HospitalReviewsService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit HospitalReviewsService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetHospitalInfo(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* AddHospital(Arg entry) { return send(__func__, {entry}); }
    AsyncToken* GetAllAvailableSpiderAssembly() { return send(__func__, {}); }
    AsyncToken* GetSourceEngineByHospital(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* AddSourceEngine(Arg engines, Arg number) {
        return send(__func__, {engines, number});
    }
    AsyncToken* GetReviewBySourceHospital(Arg first, Arg second) {
        return send(__func__, {first, second});
    }
    AsyncToken* GetReviewByHospital(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetLogByHospital(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* DeleteSourceEngine(Arg first, Arg second) {
        return send(__func__, {first, second});
    }
    AsyncToken* GetComment(Arg first, Arg second, Arg third, Arg fourth, Arg fifth) {
        return send(__func__, {first, second, third, fourth, fifth});
    }
    AsyncToken* StartDownload(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* StopDownload(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* IsSpiderRunning(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetSpiderMessage(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetLogByHospitalSource(Arg first, Arg second) {
        return send(__func__, {first, second});
    }
    AsyncToken* GetGlobalStar(Arg first, Arg second, Arg third) {
        return send(__func__, {first, second, third});
    }
    AsyncToken* GetAvailableStar(Arg first, Arg second, Arg third, Arg fourth) {
        return send(__func__, {first, second, third, fourth});
    }
    AsyncToken* DoPublisSourceEngine(Arg ids, Arg first, Arg second) {
        return send(__func__, {ids, first, second});
    }
    AsyncToken* DoReviewSourceEngine(Arg ids, Arg first, Arg second) {
        return send(__func__, {ids, first, second});
    }
    AsyncToken* DoReviewComment(Arg ids, Arg number) { return send(__func__, {ids, number}); }
    AsyncToken* DoPublishComment(Arg ids, Arg number) { return send(__func__, {ids, number}); }
};
