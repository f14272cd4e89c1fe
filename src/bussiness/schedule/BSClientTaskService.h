#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Staff tasks with other argument orders, the hospital id optional where it defaults.
class BSClientTaskService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSClientTaskService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetClientTaskCategory(Arg hospitalId = {}) { return send(__func__, {hospitalId}); }
    AsyncToken* GetTaskByUser(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetGlobalTask(Arg hospitalId = {}) { return send(__func__, {hospitalId}); }
    AsyncToken* GetTaskByPet(Arg petId, Arg hospitalId = {}) {
        return send(__func__, {petId, hospitalId});
    }
    AsyncToken* AddTaskComment(Arg taskId, Arg reply) { return send(__func__, {taskId, reply}); }
    AsyncToken* AddTask(Arg task) { return send(__func__, {task}); }
    AsyncToken* UpdateTask(Arg task) { return send(__func__, {task}); }
    AsyncToken* ChangeTaskStatus(Arg taskId, Arg status, Arg hospitalId = {}) {
        return send(__func__, {taskId, status, hospitalId});
    }
    AsyncToken* SetArchiveTask(Arg taskId, Arg archived, Arg hospitalId = {}) {
        return send(__func__, {taskId, archived, hospitalId});
    }
    AsyncToken* GetTaskComment(Arg taskId, Arg hospitalId = {}) {
        return send(__func__, {taskId, hospitalId});
    }
    AsyncToken* GetClientTaskHistory(Arg taskId, Arg hospitalId = {}) {
        return send(__func__, {taskId, hospitalId});
    }
};
