#include "bussiness/treatment/BSVevAdizService.h"

BSVevAdizService::BSVevAdizService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSVevAdizService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSVevAdizService::operations() {
    static const OperationTable table{
        {"GetParamResultByTestAndPet", "hospitalId:d testId:d petId:d"},
        {"GetMultipleParamResultByTestAndPet", "hospitalId:d testIds:l petId:d"},
        {"GetTestByWatchlistAnimal", "petId:d hospitalId:ih", "hospitalId petId"},
        {"CompareTest", "hospitalId:d first:l second:l"},
        {"RemoveMultipleAssociatedLabsWatchlist", "hospitalId:d petId:d list:l"},
        {"GetAssociatedAViMark", "first:d second:d"},
        {"GetPetUnssociatedVevadiz", "first:d second:d third:d number:i"},
        {"GetRecentTestByDate", "hospitalId:i fromDate:s toDate:s first:i second:i"},
        {"UpdateTempAssociated", "resultPetId:d petId:d", "$hospKey resultPetId petId"},
        {"UpdateMultipleLabsStatus", "statusList:l"},
        {"UpdateMultipleVevAdizStatus", "statusList:l"},
        {"UpdateAllRecentLabsStatus", "hospitalId:i text1:s text2:s text3:s text4:s"},
        {.method = "UpdateAllVevAdiZtatus",
         .params = "hospitalId:i text1:s number:i text2:s",
         .wireName = "UpdateAllVevAdiZtatus "},
    };
    return table;
}
