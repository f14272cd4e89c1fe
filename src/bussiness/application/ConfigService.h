/*
 * Turns C++ calls into named remote requests. A method hands its own name and its arguments to
 * send(), and the row of that name in operations() says how they go out. The caller gets the
 * AsyncToken that send() returns.
 */
#pragma once

#include "bussiness/ServiceWrapperBase.h"

class RemoteObject;

// The signed-in user's configuration on the server, status notifications and the client's time
// offset.
class ConfigService : public ServiceWrapperBase {
    Q_OBJECT
public:
    explicit ConfigService(QObject* parent = nullptr);
    static const OperationTable& operations();

    RemoteObject* const service;

    // __func__ is the bare method name, so renaming a method here without renaming its row breaks
    // the match between the two.
    AsyncToken* GetUserConfigurationByUsername(Arg username) { return send(__func__, {username}); }
    AsyncToken* GetUserConfiguration() { return send(__func__, {}); }
    AsyncToken* GetStatusNotification() { return send(__func__, {}); }
    AsyncToken* UpdateUserConfiguration(Arg configuration) {
        return send(__func__, {configuration});
    }
    // The list carries values without names, so its order has to follow the row's params, with
    // username before configuration.
    AsyncToken* UpdateUserConfigurationByUser(Arg username, Arg configuration) {
        return send(__func__, {username, configuration});
    }
    AsyncToken* RegisterClientTimeoffset(Arg offset) { return send(__func__, {offset}); }
    AsyncToken* UpdateStatusNotification(Arg first, Arg second, Arg text1, Arg text2, Arg text3,
                                         Arg text4) {
        return send(__func__, {first, second, text1, text2, text3, text4});
    }
};
