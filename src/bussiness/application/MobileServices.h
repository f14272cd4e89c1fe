/*
 * Forwards two forms of login, with two or three values, to send() in the base class, and uses
 * __func__ as the operation name.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// Login operations of the mobile service.
class MobileServices : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit MobileServices(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    AsyncToken* LoginUser(Arg first, Arg second) { return send(__func__, {first, second}); }
    // The spelling is part of the key: it has to equal the row in operations() letter for letter.
    AsyncToken* LoginUserWithSecutiryCode(Arg first, Arg second, Arg third) {
        return send(__func__, {first, second, third});
    }
};
