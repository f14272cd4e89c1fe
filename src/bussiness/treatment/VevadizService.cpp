/*
 * Declares the lab and radiology operations with their parameters, and passes them to the base
 * class under the service's name. The header has one method for each entry, and that method sends
 * its arguments in the entry's order. Adding an operation therefore means adding both the entry
 * here and a method of the same name there.
 */
#include "bussiness/treatment/VevadizService.h"

// operations() is static and so may be called while the base is still being set up; service
// follows, since members are initialised after the base class.
VevadizService::VevadizService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("VevadizService"), operations(), parent)
    , service(remote(0)) {}

// An entry pairs an operation name with its parameters, written as name:letter and separated by
// blanks. For example, CompareTest has "hospitalId:i first:l second:l", three parameters, and its
// method sends exactly {hospitalId, first, second}. The function-local static is filled once, on
// the first call, and lives until the program ends, so the returned reference stays valid.
const OperationTable& VevadizService::operations() {
    static const OperationTable table{
        {"DoSearch", "hospitalId:i text1:s text2:s text3:s"},
        {"DoResponseSearch", "hospitalId:i text1:s text2:s text3:s"},
        {"GetRecentTestByDate", "hospitalId:i fromDate:s toDate:s first:b second:b page:a"},
        {"GetRecentTestExcludedLabInfoByDate", "hospitalId:i fromDate:s toDate:s page:a"},
        {"GetTestByUnassociatedPet", "hospitalId:i days:i first:b second:b page:a"},
        {"GetTestByAssociatedPet", "hospitalId:i petId:i page:a"},
        {"GetTestByWatchlistAnimal", "hospitalId:i petId:i page:a"},
        {"GetMultipleParamResultByTestAndPet", "hospitalId:i testIds:l petId:i"},
        {"GetParamResultByTestAndPet", "hospitalId:i testId:i petId:i"},
        {"CompareTest", "hospitalId:i first:l second:l"},
        {"UpdateLabAssociatedPet", "hospitalId:i resultPetId:i petId:i"},
        {"UpdateMultipleRecentLabStatus", "statusList:l"},
        {"UpdateAllRecentLabStatus", "hospitalId:i text1:s text2:s text3:s text4:s"},
        {"UpdateLabAssociatedStatus", "hospitalId:i first:i second:i text1:s text2:s"},
        {"UpdateMultipleLabAssociatedStatus", "statusList:l"},
        {"UpdateAllVevAdizStatus", "hospitalId:i text1:s number:i text2:s"},
        {"RemoveMultipleAssociatedLabsWatchlist", "hospitalId:i petId:i list:l"},
        {"SendLabresult", "text1:s text2:s text3:s text4:s text5:s flag:b"},
        {"GetRecentRadiologyExamByDate",
         "hospitalId:i fromDate:s toDate:s first:b second:b page:a"},
        {"GetRadiologyExamByAssociatedPet", "hospitalId:i petId:i page:a"},
        {"GetRadiologyExamByWatchlistAnimal", "hospitalId:i petId:i page:a"},
        {"UpdateMultipleRadiologyAssociatedStatus", "statusList:l"},
        {"UpdateMultipleRecentRadiologyStatus", "statusList:l"},
        {"UpdateAllRadiologyStatus", "hospitalId:i text1:s number:i list:l text2:s"},
        {"UpdateAllRecentRadiologyStatus", "hospitalId:i text1:s text2:s text3:s list:l text4:s"},
        {"UpdateRadiologyAssociatedStatus", "hospitalId:i first:i second:i text1:s text2:s"},
        {"GetRadiologyNoteByStudy", "hospitalId:i studyId:i"},
        {"GetRadiologyExamByUnassociatedPet", "hospitalId:i days:i first:b second:b page:a"},
        {"UpdateRadiologyAssociatedPet", "hospitalId:i resultPetId:i petId:i"},
        {"RemoveMultipleAssociatedRadiologyWatchlist", "hospitalId:i petId:i resultPetIds:l"},
    };
    return table;
}
