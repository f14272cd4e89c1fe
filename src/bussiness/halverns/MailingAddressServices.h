/*
 * Turns each report call into a send() of the method's own name and its arguments in declaration
 * order.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The change-of-address report: changed addresses, report upload and review marking.
class MailingAddressServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit MailingAddressServices(QObject* parent = nullptr);
    // Static because the constructor calls it while initialising the base, before any part of this
    // object exists.
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* GetNCOAReport(Arg hospitalId, Arg first, Arg second, Arg page) {
        return send(__func__, {hospitalId, first, second, page});
    }
    AsyncToken* UploadNCOAReport(Arg report) { return send(__func__, {report}); }
    AsyncToken* UpdateNCOAReportStatus(Arg hospitalId, Arg ids, Arg reviewed) {
        return send(__func__, {hospitalId, ids, reviewed});
    }
    AsyncToken* UpdateAllNCOAReportStatus(Arg hospitalId, Arg ids, Arg reviewed) {
        return send(__func__, {hospitalId, ids, reviewed});
    }
};
