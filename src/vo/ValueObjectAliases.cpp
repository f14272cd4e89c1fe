/*
 * Ties each C++ request record to the class name it carries in AMF, with one registerClass call
 * per type. A name is the shared prefix followed by the type's own name, so AddTaskNewVo goes out
 * as Orv.Dto.AddTaskNewVo. The registrations share no other state and none reads the result of an
 * earlier one, so their order is free and simply follows the alphabet. A static flag lets the
 * whole list run once per process. The call belongs before the first record is sent or received,
 * since the registry learns these names nowhere else in this code.
 */
#include "vo/ValueObjectAliases.h"

#include "platform/amf/ClassAliasRegistry.h"
#include "vo/PaginationParam.h"
#include "vo/dashboard/DashboardParamDto.h"
#include "vo/halverns/AppointmentDaily.h"
#include "vo/halverns/ClientAccessDto.h"
#include "vo/halverns/HospitalVo.h"
#include "vo/halverns/KindpostParamVo.h"
#include "vo/halverns/LoginAccessedReportDto.h"
#include "vo/halverns/LoginAccessedReviewedParamDto.h"
#include "vo/halverns/PaginationVo.h"
#include "vo/halverns/PhotoParamVo.h"
#include "vo/halverns/PostcardGroupParamVo.h"
#include "vo/halverns/ReminderNoteVo.h"
#include "vo/halverns/ReportDateParamVo.h"
#include "vo/halverns/ReportParamVo.h"
#include "vo/halverns/SurveyAdminDto.h"
#include "vo/halverns/SurveyAnswerAdminDto.h"
#include "vo/halverns/SurveyQuestionAdminDto.h"
#include "vo/notes/AddHalvernNoteVo.h"
#include "vo/notes/FilterNoteVo.h"
#include "vo/notes/VeDuzovNoteVo.h"
#include "vo/review/HospitalInfoDto.h"
#include "vo/schedule/AddNewEventVO.h"
#include "vo/schedule/AddTaskNewVo.h"
#include "vo/treatment/LabStatusParamDto.h"
#include "vo/treatment/MedicalTreatmentStatusParamDto.h"
#include "vo/treatment/RecentLabStatusParamDto.h"
#include "vo/treatment/RecentRadiologyParamDto.h"
#include "vo/treatment/RecentTreatmentStatusParamDto.h"
#include "vo/treatment/UpdateLabRecentStatus.h"
#include "vo/treatment/UpdateMedicalStatus.h"
#include "vo/treatment/UpdateTreatmentRecordStatus.h"
#include "vo/veduzov/AssocBookmarkVO.h"

void ValueObjectAliases::registerAll() {
    // The flag lives as long as the process and is a plain bool without a lock, so first calls
    // from two threads at once have to be avoided.
    static bool registered = false;
    if (registered)
        return;
    // Set before the first registration, so a call that came in while the list is still running
    // would return at once instead of starting it again.
    registered = true;
    // The class name is needed in this call: the local variable has the same name as the function
    // and hides it from here on.
    const QString prefix = ValueObjectAliases::prefix();
    // The alias is spelled out as text and not derived from the type, so renaming the C++ struct
    // leaves the name on the wire unchanged. Changing the text instead changes what the other side
    // sees, here Orv.Dto.AddHalvernNoteVo.
    ClassAliasRegistry::registerClass<AddHalvernNoteVo>(prefix +
                                                        QStringLiteral("AddHalvernNoteVo"));
    // Some names end in VO and others in Vo. The strings must keep the exact case, because nothing
    // here normalises it.
    ClassAliasRegistry::registerClass<AddNewEventVO>(prefix + QStringLiteral("AddNewEventVO"));
    ClassAliasRegistry::registerClass<AddTaskNewVo>(prefix + QStringLiteral("AddTaskNewVo"));
    ClassAliasRegistry::registerClass<AppointmentDaily>(prefix +
                                                        QStringLiteral("AppointmentDaily"));
    ClassAliasRegistry::registerClass<AssocBookmarkVO>(prefix + QStringLiteral("AssocBookmarkVO"));
    ClassAliasRegistry::registerClass<ClientAccessDto>(prefix + QStringLiteral("ClientAccessDto"));
    // Aliases carry no folder: this type from vo/dashboard and AppointmentDaily from vo/halverns
    // share one prefix. Two records of the same name in different folders would therefore end up
    // with the same alias.
    ClassAliasRegistry::registerClass<DashboardParamDto>(prefix +
                                                         QStringLiteral("DashboardParamDto"));
    ClassAliasRegistry::registerClass<FilterNoteVo>(prefix + QStringLiteral("FilterNoteVo"));
    ClassAliasRegistry::registerClass<HospitalInfoDto>(prefix + QStringLiteral("HospitalInfoDto"));
    ClassAliasRegistry::registerClass<HospitalVo>(prefix + QStringLiteral("HospitalVo"));
    ClassAliasRegistry::registerClass<KindpostParamVo>(prefix + QStringLiteral("KindpostParamVo"));
    ClassAliasRegistry::registerClass<LabStatusParamDto>(prefix +
                                                         QStringLiteral("LabStatusParamDto"));
    ClassAliasRegistry::registerClass<LoginAccessedReportDto>(
        prefix + QStringLiteral("LoginAccessedReportDto"));
    ClassAliasRegistry::registerClass<LoginAccessedReviewedParamDto>(
        prefix + QStringLiteral("LoginAccessedReviewedParamDto"));
    ClassAliasRegistry::registerClass<MedicalTreatmentStatusParamDto>(
        prefix + QStringLiteral("MedicalTreatmentStatusParamDto"));
    // PaginationParam and PaginationVo are separate types with separate aliases, so one cannot
    // stand in for the other in a request.
    ClassAliasRegistry::registerClass<PaginationParam>(prefix + QStringLiteral("PaginationParam"));
    ClassAliasRegistry::registerClass<PaginationVo>(prefix + QStringLiteral("PaginationVo"));
    ClassAliasRegistry::registerClass<PhotoParamVo>(prefix + QStringLiteral("PhotoParamVo"));
    ClassAliasRegistry::registerClass<PostcardGroupParamVo>(prefix +
                                                            QStringLiteral("PostcardGroupParamVo"));
    ClassAliasRegistry::registerClass<RecentLabStatusParamDto>(
        prefix + QStringLiteral("RecentLabStatusParamDto"));
    ClassAliasRegistry::registerClass<RecentRadiologyParamDto>(
        prefix + QStringLiteral("RecentRadiologyParamDto"));
    ClassAliasRegistry::registerClass<RecentTreatmentStatusParamDto>(
        prefix + QStringLiteral("RecentTreatmentStatusParamDto"));
    ClassAliasRegistry::registerClass<ReminderNoteVo>(prefix + QStringLiteral("ReminderNoteVo"));
    ClassAliasRegistry::registerClass<ReportDateParamVo>(prefix +
                                                         QStringLiteral("ReportDateParamVo"));
    ClassAliasRegistry::registerClass<ReportParamVo>(prefix + QStringLiteral("ReportParamVo"));
    ClassAliasRegistry::registerClass<SurveyAdminDto>(prefix + QStringLiteral("SurveyAdminDto"));
    ClassAliasRegistry::registerClass<SurveyAnswerAdminDto>(prefix +
                                                            QStringLiteral("SurveyAnswerAdminDto"));
    ClassAliasRegistry::registerClass<SurveyQuestionAdminDto>(
        prefix + QStringLiteral("SurveyQuestionAdminDto"));
    ClassAliasRegistry::registerClass<UpdateLabRecentStatus>(
        prefix + QStringLiteral("UpdateLabRecentStatus"));
    ClassAliasRegistry::registerClass<UpdateMedicalStatus>(prefix +
                                                           QStringLiteral("UpdateMedicalStatus"));
    ClassAliasRegistry::registerClass<UpdateTreatmentRecordStatus>(
        prefix + QStringLiteral("UpdateTreatmentRecordStatus"));
    ClassAliasRegistry::registerClass<VeDuzovNoteVo>(prefix + QStringLiteral("VeDuzovNoteVo"));
}
