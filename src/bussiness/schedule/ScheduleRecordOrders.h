#pragma once

// The wire orders of the task and event records, one for each pair of twin wrappers.
namespace ScheduleRecordOrders {
// Fifteen values, the user name injected second.
inline constexpr const char* AddTask =
    "task.hospitalId $user task.replyForTaskId task.uniqueId task.petId task.taskCategories "
    "task.taskSubject task.taskDescription task.assignDate task.dueDate task.rule task.isRecuring "
    "task.exDate task.assignedUser task.recurringId";
// Fourteen values: no user name, no replyForTaskId, no uniqueId.
inline constexpr const char* UpdateTask =
    "task.hospitalId task.taskId task.petId task.taskCategories task.taskSubject "
    "task.taskDescription task.assignDate task.dueDate task.taskStatus task.rule task.isRecuring "
    "task.exDate task.assignedUser task.recurringId";
// Ten values: the event's fields between the injected key, user name and two zeros.
inline constexpr const char* UpdateEvent =
    "$hosp event.appointmentId $user #0 #0 event.appointmentType event.appointmentDate "
    "event.appointmentEndDate event.description event.appointmentNote";
} // namespace ScheduleRecordOrders
