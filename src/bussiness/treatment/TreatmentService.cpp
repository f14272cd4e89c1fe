/*
 * Lists the treatment and medical record operations with their parameters, and gives the list to
 * the base class. The header's methods send under the same names and in the same parameter order.
 */
#include "bussiness/treatment/TreatmentService.h"

// The base is constructed before the service member, so remote(0) runs on a base that already has
// its table.
TreatmentService::TreatmentService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("TreatmentService"), operations(), parent)
    , service(remote(0)) {}

// The letter after a parameter belongs to that operation alone: petId is d in
// FilterTreatmentRecord but i in GetTreatmentRecord and GetMedicalRecord.
const OperationTable& TreatmentService::operations() {
    static const OperationTable table{
        {"FilterTreatmentRecord",
         "hospitalId:i petId:d searchText:s text1:s text2:s order:s page:a"},
        {"GetTreatmentRecord", "hospitalId:i petId:i order:s page:a"},
        {"GetMedicalRecord", "hospitalId:i petId:i page:a"},
        {"GetRecentMedicalByDate",
         "hospitalId:i fromDate:s toDate:s list:l first:b second:b page:a"},
        {"GetTreatmentType", "", ""},
        {"UpdateRecentMedicalStatus",
         "hospitalId:i accountId:i animalId:i clientId:i username:s status:s"},
        {"UpdateMultipleRecentMedicalStatus", "statusList:l"},
        {"UpdateAllRecentMedicalStatus", "number:i text:s list:l text1:s text2:s text3:s"},
        {"UpdateMedicalTreatmentStatus", "hospitalId:i animalId:i medicalId:i username:s status:s"},
        {"UpdateMultipleMedicalTreatmentStatus", "statusList:l"},
        {"UpdateTreatmentStatus", "hospitalId:i animalId:i serviceId:i username:s status:s"},
        {"UpdateMultipleTreatmentStatus", "statusList:l"},
    };
    return table;
}
