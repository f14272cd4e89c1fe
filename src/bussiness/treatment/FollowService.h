/*
 * Turns each follow-up operation into a typed method that returns an AsyncToken at once from the
 * base's send(). A method passes its own name, taken from __func__, and its arguments in the order
 * of its entry in operations(). Renaming a method therefore changes the name sent, so the table
 * entry has to change with it.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The follow-ups of the practice data and their status.
class FollowService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit FollowService(QObject* parent = nullptr);
    static const OperationTable& operations();

    // Filled from remote(0) once the base is constructed, and never re-seated afterwards.
    RemoteObject* const service;

    AsyncToken* GetFollow(Arg hospitalId, Arg page) { return send(__func__, {hospitalId, page}); }
    AsyncToken* GetFollowByDate(Arg hospitalId, Arg fromDate, Arg toDate, Arg first, Arg second,
                                Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second, page});
    }
    AsyncToken* GetFollowByCriticalParam(Arg hospitalId, Arg fromDate, Arg toDate, Arg first,
                                         Arg second, Arg third, Arg page) {
        return send(__func__, {hospitalId, fromDate, toDate, first, second, third, page});
    }
    // doctorIds stands between first and second, as in the table; both neighbours are declared b
    // there, the ids l.
    AsyncToken* FilterFollowByParams(Arg hospitalId, Arg fromDate, Arg toDate, Arg first,
                                     Arg doctorIds, Arg second, Arg third, Arg page) {
        return send(__func__,
                    {hospitalId, fromDate, toDate, first, doctorIds, second, third, page});
    }
    AsyncToken* UpdateFollowStatus(Arg hospitalId, Arg userName, Arg followId, Arg status) {
        return send(__func__, {hospitalId, userName, followId, status});
    }
    // The list goes third, between text1 and text2, not last.
    AsyncToken* UpdateAllFollowStatus(Arg hospitalId, Arg text1, Arg list, Arg text2, Arg text3,
                                      Arg text4) {
        return send(__func__, {hospitalId, text1, list, text2, text3, text4});
    }
};
