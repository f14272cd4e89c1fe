/*
 * Offers two read calls that forward their arguments unchanged to the inherited send, under names
 * that must stay equal to those in the operation table.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// A health log entry and the last login.
class BSHalvernsService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSHalvernsService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetHealthLog(Arg first, Arg second) { return send(__func__, {first, second}); }
    AsyncToken* GetLastLogin(Arg number, Arg text) { return send(__func__, {number, text}); }
};
