#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Staff tasks: by member, patient, user or category; adding, updating, status, archive, replies,
// history and categories.
class TaskService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit TaskService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetTaskCategory(Arg hospitalId) { return send(__func__, {hospitalId}); }
    AsyncToken* GetTaskComment(Arg taskId) { return send(__func__, {taskId}); }
    AsyncToken* GetTaskHistoryByTask(Arg taskId) { return send(__func__, {taskId}); }
    AsyncToken* SetArchiveTask(Arg taskId, Arg archived, Arg hospitalId = {}) {
        return send(__func__, {taskId, archived, hospitalId});
    }
    AsyncToken* AddTaskComment(Arg taskId, Arg reply) { return send(__func__, {taskId, reply}); }
    AsyncToken* AddTask(Arg task) { return send(__func__, {task}); }
    AsyncToken* UpdateTask(Arg task) { return send(__func__, {task}); }
    AsyncToken* ChangeTaskStatus(Arg taskId, Arg status, Arg hospitalId = {}) {
        return send(__func__, {taskId, status, hospitalId});
    }
    AsyncToken* GetGlobalTask(Arg fromDate, Arg toDate, Arg hospitalId = {}, Arg memberId = {}) {
        return send(__func__, {fromDate, toDate, hospitalId, memberId});
    }
    AsyncToken* GetTaskByUser(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetTaskByPet(Arg hospitalId, Arg petId, Arg fromDate, Arg toDate) {
        return send(__func__, {hospitalId, petId, fromDate, toDate});
    }
    AsyncToken* GetTaskByCategory(Arg first, Arg second, Arg third, Arg page) {
        return send(__func__, {first, second, third, page});
    }
    AsyncToken* GetTaskCommentByTask(Arg taskId, Arg page) {
        return send(__func__, {taskId, page});
    }
    AsyncToken* UpdateTaskCategory(Arg first, Arg second, Arg text) {
        return send(__func__, {first, second, text});
    }
    AsyncToken* DeleteCategory(Arg first, Arg second, Arg third) {
        return send(__func__, {first, second, third});
    }
};
