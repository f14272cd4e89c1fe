/*
 * Declares a log wrapper whose GetAlertLog takes two texts and two integers, where
 * ApplicationLogService takes a page, so the two are not interchangeable.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The alert log with another query form.
class BSAlertLogService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit BSAlertLogService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetAlertLog(Arg text1, Arg text2, Arg first, Arg second) {
        return send(__func__, {text1, text2, first, second});
    }
    AsyncToken* AddAlertLog(Arg text) { return send(__func__, {text}); }
};
