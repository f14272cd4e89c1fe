#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Follow-ups by date with an optional critical filter, and the status update used to unmark.
class BSFollowServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSFollowServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetFollowByDate(Arg hospitalId, Arg fromDate, Arg toDate, Arg first, Arg second,
                                Arg critical = {}) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second, critical});
    }
    AsyncToken* GetFollowByDateAndFilter(Arg hospitalId, Arg fromDate, Arg toDate, Arg first,
                                         Arg second, Arg text = {}, Arg filter = {}) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second, text, filter});
    }
    AsyncToken* UpdateFollow(Arg hospitalId, Arg followId, Arg status) {
        return send(__func__, {hospitalId, followId, status});
    }
    AsyncToken* UpdateAllFollowStatus(Arg hospitalId, Arg text1, Arg list, Arg text2, Arg text3,
                                      Arg text4) {
        return send(__func__, {hospitalId, text1, list, text2, text3, text4});
    }
};
