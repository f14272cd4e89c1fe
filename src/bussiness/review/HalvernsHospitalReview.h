#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The web site's review monitoring: sources, summaries, comments, ratings, charts and the
// invitation mail.
class HalvernsHospitalReview : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit HalvernsHospitalReview(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetVetReviewInfo(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* UpdateVetReviewInfo(Arg entry) { return send(__func__, {entry}); }
    AsyncToken* GetVetReviewSources(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* UpdateVetReviewSource(Arg sources, Arg hospitalId) {
        return send(__func__, {sources, hospitalId});
    }
    AsyncToken* GetObjectReviews(Arg sourceId, Arg hospitalId) {
        return send(__func__, {sourceId, hospitalId});
    }
    AsyncToken* GetSynchLogData(Arg sourceId, Arg hospitalId) {
        return send(__func__, {sourceId, hospitalId});
    }
    AsyncToken* RemoveVetReviewSource(Arg sources, Arg hospitalId) {
        return send(__func__, {sources, hospitalId});
    }
    AsyncToken* GetReviewComments(Arg sourceId, Arg hospitalId, Arg first, Arg second, Arg third,
                                  Arg fourth, Arg page) {
        return send(__func__, {sourceId, hospitalId, first, second, third, fourth, page});
    }
    AsyncToken* GetRatingReviews(Arg hospitalId, Arg first, Arg second, Arg sourceId, Arg third,
                                 Arg fourth) {
        return send(__func__, {hospitalId, first, second, sourceId, third, fourth});
    }
    AsyncToken* SetSourcePublishStatus(Arg sourceIds, Arg hospitalId, Arg published) {
        return send(__func__, {sourceIds, hospitalId, published});
    }
    AsyncToken* SetSourceReviewStatus(Arg sourceIds, Arg hospitalId, Arg status) {
        return send(__func__, {sourceIds, hospitalId, status});
    }
    AsyncToken* SetCommentReviewStatus(Arg commentIds, Arg reviewed, Arg hospitalId) {
        return send(__func__, {commentIds, reviewed, hospitalId});
    }
    AsyncToken* SetCommentPublishStatus(Arg commentIds, Arg published, Arg hospitalId) {
        return send(__func__, {commentIds, published, hospitalId});
    }
    AsyncToken* GetReviewReportingStackedDetail(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* GetReviewReportingAverage(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
    AsyncToken* SendReviewInvitation(Arg hospitalId, Arg memberId, Arg ownerId, Arg subject,
                                     Arg message) {
        return send(__func__, {hospitalId, memberId, ownerId, subject, message});
    }
    AsyncToken* GetReviewPostReportingAverage(Arg hospitalId, Arg period) {
        return send(__func__, {hospitalId, period});
    }
};
