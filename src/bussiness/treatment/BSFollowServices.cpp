#include "bussiness/treatment/BSFollowServices.h"

namespace {
// Only an empty critical text asks the plain operation, without that argument.
void criticalWhenSet(QString& wireName, QVariantList& arguments) {
    const QVariant critical = arguments.value(5);
    if (critical.typeId() == QMetaType::QString && critical.toString().isEmpty())
        arguments.removeAt(5);
    else
        wireName = QStringLiteral("GetFollowByDateAndCritical");
}
} // namespace

BSFollowServices::BSFollowServices(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSFollowServices"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSFollowServices::operations() {
    static const OperationTable table{
        {.method = "GetFollowByDate",
         .params = "hospitalId:i fromDate:s toDate:s first:i second:i critical:s=\"\"",
         .adjust = criticalWhenSet,
         .alternateWireName = "GetFollowByDateAndCritical"},
        {"GetFollowByDateAndFilter",
         "hospitalId:i fromDate:s toDate:s first:i second:i text:s=\"\" filter:lz=[]"},
        {"UpdateFollow", "hospitalId:i followId:i status:s", "hospitalId followId $user status"},
        {"UpdateAllFollowStatus", "hospitalId:i text1:s list:l text2:s text3:s text4:s"},
    };
    return table;
}
