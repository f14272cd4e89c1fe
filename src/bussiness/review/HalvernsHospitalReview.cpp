#include "bussiness/review/HalvernsHospitalReview.h"

HalvernsHospitalReview::HalvernsHospitalReview(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("HalvernsHospitalReview"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& HalvernsHospitalReview::operations() {
    static const OperationTable table{
        {"GetVetReviewInfo", "hospitalId:i"},
        {"UpdateVetReviewInfo", "entry:a"},
        {"GetVetReviewSources", "hospitalId:i"},
        {"UpdateVetReviewSource", "sources:l hospitalId:i", "hospitalId sources"},
        {"GetObjectReviews", "sourceId:i hospitalId:i", "hospitalId sourceId"},
        {"GetSynchLogData", "sourceId:i hospitalId:i", "hospitalId sourceId"},
        {"RemoveVetReviewSource", "sources:l hospitalId:i", "hospitalId sources"},
        {"GetReviewComments", "sourceId:i hospitalId:i first:b second:b third:b fourth:b page:a",
         "hospitalId sourceId first second third fourth page"},
        {"GetRatingReviews", "hospitalId:i first:b second:b sourceId:i third:b fourth:b",
         "hospitalId sourceId first second third fourth"},
        {"SetSourcePublishStatus", "sourceIds:l hospitalId:i published:b",
         "hospitalId sourceIds published"},
        {"SetSourceReviewStatus", "sourceIds:l hospitalId:i status:i",
         "hospitalId sourceIds status"},
        {"SetCommentReviewStatus", "commentIds:l reviewed:b hospitalId:i",
         "hospitalId commentIds reviewed"},
        {"SetCommentPublishStatus", "commentIds:l published:b hospitalId:i",
         "hospitalId commentIds published"},
        {"GetReviewReportingStackedDetail", "hospitalId:i period:a"},
        {"GetReviewReportingAverage", "hospitalId:i period:a"},
        {"SendReviewInvitation", "hospitalId:i memberId:i ownerId:i subject:s message:s"},
        {"GetReviewPostReportingAverage", "hospitalId:i period:a"},
    };
    return table;
}
