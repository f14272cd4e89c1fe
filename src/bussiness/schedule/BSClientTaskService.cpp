#include "bussiness/schedule/BSClientTaskService.h"

#include "bussiness/schedule/ScheduleRecordOrders.h"

BSClientTaskService::BSClientTaskService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("BSClientTaskService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& BSClientTaskService::operations() {
    static const OperationTable table{
        {"GetClientTaskCategory", "hospitalId:ih"},
        {"GetTaskByUser", "first:d second:d"},
        {"GetGlobalTask", "hospitalId:dht", "hospitalId $user"},
        {"GetTaskByPet", "petId:d hospitalId:ih", "hospitalId petId"},
        {"AddTaskComment", "taskId:d reply:s", "taskId reply $user"},
        {"AddTask", "task:a", ScheduleRecordOrders::AddTask},
        {"UpdateTask", "task:a", ScheduleRecordOrders::UpdateTask},
        {"ChangeTaskStatus", "taskId:i status:s hospitalId:ih", "hospitalId taskId status $user"},
        {"SetArchiveTask", "taskId:i archived:b hospitalId:ih", "hospitalId taskId archived"},
        {"GetTaskComment", "taskId:d hospitalId:ih", "hospitalId taskId"},
        {"GetClientTaskHistory", "taskId:i hospitalId:ih", "hospitalId taskId"},
    };
    return table;
}
