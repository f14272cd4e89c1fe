#include "bussiness/schedule/TaskService.h"

#include "bussiness/schedule/ScheduleRecordOrders.h"

TaskService::TaskService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("TaskService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& TaskService::operations() {
    static const OperationTable table{
        {"GetTaskCategory", "hospitalId:i"},
        {.method = "GetTaskComment",
         .params = "taskId:d",
         .wire = "taskId #page100",
         .wireName = "GetTaskCommentByTask"},
        {"GetTaskHistoryByTask", "taskId:d", "taskId #page100"},
        {"SetArchiveTask", "taskId:i archived:b hospitalId:ih", "hospitalId taskId archived"},
        {"AddTaskComment", "taskId:d reply:s", "taskId $user reply"},
        {"AddTask", "task:a", ScheduleRecordOrders::AddTask},
        {"UpdateTask", "task:a", ScheduleRecordOrders::UpdateTask},
        {"ChangeTaskStatus", "taskId:i status:s hospitalId:ih", "hospitalId $user taskId status"},
        {"GetGlobalTask", "fromDate:s toDate:s hospitalId:dh memberId:dm=-1",
         "hospitalId memberId fromDate toDate"},
        {"GetTaskByUser", "first:i second:i"},
        {"GetTaskByPet", "hospitalId:i petId:i fromDate:s toDate:s"},
        {"GetTaskByCategory", "first:i second:i third:i page:a"},
        {"GetTaskCommentByTask", "taskId:i page:a"},
        {"UpdateTaskCategory", "first:i second:i text:s"},
        {"DeleteCategory", "first:i second:i third:i"},
    };
    return table;
}
