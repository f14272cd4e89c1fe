/*
 * Holds the rows that turn patient, medical, treatment and whiteboard calls into remote requests.
 * Several rows put the hospital and $user in front of the caller's value, so the C++ signatures
 * can begin with that value and leave the hospital optional. Two remote objects are set up, and
 * only DoSearch names channel 1, the index behind newservice.
 */
#include "bussiness/contact/DIDodeduzaPetService.h"

DIDodeduzaPetService::DIDodeduzaPetService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("DIDodeduzaPetService"), operations(), parent)
    , service(remote(0))
    , newservice(remote(1)) {}

const OperationTable& DIDodeduzaPetService::operations() {
    // Some remote operations have two C++ entries. With hospital 3 selected,
    // LoadWatchlistByWatchId(8) sends 3, $user, 8 to LoadWatchlist, the same values as
    // LoadWatchlist(3, 8). GetPetDetail goes to GetPetById but takes $hospKey, so its caller
    // cannot choose another hospital. Order can change within a row too: GetTreatmentRecords(1, 2,
    // 3, "x") leaves as the hospital, 1, "x", 2, 3.
    static const OperationTable table{
        {"GetMultiplePetById", "petIds:l hospitalId:ih", "hospitalId $user petIds"},
        {"GetPetsByOwnerId", "ownerId:i hospitalId:ih", "hospitalId $user ownerId"},
        {"GetDeceasedPetsByOwnerId", "ownerId:i hospitalId:ih", "hospitalId $user ownerId"},
        {"GetPetById", "petId:i hospitalId:ih", "hospitalId $user petId"},
        {"GetDeceasedPetById", "petId:i hospitalId:ih", "hospitalId $user petId"},
        {.method = "LoadWatchlistByWatchId",
         .params = "watchId:i hospitalId:ih",
         .wire = "hospitalId $user watchId",
         .wireName = "LoadWatchlist"},
        {"GetPetListByDocumentType", "hospitalId:ih documentType:i=0"},
        {"GetMedicalRecords", "number:i hospitalId:ih", "hospitalId number"},
        {"GetTreatmentRecords", "first:i second:i third:i text:s hospitalId:ih",
         "hospitalId first text second third"},
        {"GetTreatmentType", "", ""},
        {.method = "DoSearch",
         .params = "searchText:s option:s=\"option3\" hospitalId:dh",
         .wire = "hospitalId $user searchText option",
         .channel = 1},
        {"LoadWatchlist", "first:i second:i", "first $user second"},
        {"GetPetList", "hospitalId:ih"},
        {"GetDiagnoseHeader", "", "$hospKey"},
        {.method = "GetPetDetail",
         .params = "petId:i",
         .wire = "$hospKey $user petId",
         .wireName = "GetPetById"},
        {"GetWboardRecords", "first:i second:i third:i fourth:i"},
        {"GetCheckIn", "first:i second:i"},
        {"GetRecentMedicalByDate", "number:i fromDate:s toDate:s first:i second:i"},
        {.method = "UpdateRecentMedicalStatus",
         .params = "statusList:l",
         .wireName = "UpdateMultiple"},
        {"UpdateMultipleTreatmentRecordStatus", "statusList:l"},
        {"UpdateMultipleTreatmentStatus", "statusList:l"},
        {"UpdateRecentTreatmentStatus", "first:i second:i third:i text1:s text2:s"},
        {"GetReminders", "first:i second:i third:i fourth:i"},
        {"UpdateAllRecentMedicalStatus", "number:i text:s list:l text1:s text2:s text3:s"},
    };
    return table;
}
