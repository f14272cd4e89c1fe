#include "bussiness/review/HospitalReviewsService.h"

#include "platform/amf/AmfArrayCollection.h"

namespace {
// The review service takes its engines as a list collection, not as a plain array.
void asListCollection(QString&, QVariantList& arguments) {
    arguments[0] = QVariant::fromValue(AmfArrayCollection{arguments.value(0).toList()});
}
} // namespace

HospitalReviewsService::HospitalReviewsService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("HospitalReviewsService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& HospitalReviewsService::operations() {
    static const OperationTable table{
        {"GetHospitalInfo", "hospitalId:i"},
        {"AddHospital", "entry:a"},
        {"GetAllAvailableSpiderAssembly", "", ""},
        {"GetSourceEngineByHospital", "hospitalId:i"},
        {.method = "AddSourceEngine", .params = "engines:l number:i", .adjust = asListCollection},
        {"GetReviewBySourceHospital", "first:i second:i"},
        {"GetReviewByHospital", "hospitalId:i"},
        {"GetLogByHospital", "hospitalId:i"},
        {"DeleteSourceEngine", "first:i second:i"},
        {"GetComment", "first:i second:i third:i fourth:i fifth:i",
         "first second #-1 third fourth fifth"},
        {"StartDownload", "first:i second:i"},
        {"StopDownload", "first:i second:i"},
        {"IsSpiderRunning", "first:i second:i"},
        {"GetSpiderMessage", "first:i second:i"},
        {"GetLogByHospitalSource", "first:i second:i"},
        {"GetGlobalStar", "first:i second:i third:i"},
        {"GetAvailableStar", "first:i second:i third:i fourth:i"},
        {"DoPublisSourceEngine", "ids:l first:i second:i"},
        {"DoReviewSourceEngine", "ids:l first:i second:i"},
        {"DoReviewComment", "ids:l number:i"},
        {"DoPublishComment", "ids:l number:i"},
    };
    return table;
}
