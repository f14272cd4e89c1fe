/*
 * Binds the configuration calls to one remote object and describes each of them as a table row.
 * The base constructor receives the table before any member exists, which works because
 * operations() is static, while remote(0) has to wait until the base is built.
 */
#include "bussiness/application/ConfigService.h"

ConfigService::ConfigService(QObject* parent)
    : ServiceWrapperBase(QStringLiteral("ConfigService"), operations(), parent)
    , service(remote(0)) {}

const OperationTable& ConfigService::operations() {
    // The wireName rows let two C++ methods share a remote operation: GetUserConfiguration fills
    // in $user, and GetUserConfigurationByUsername sends the name it is given.
    // UpdateStatusNotification(5, 2, ...) goes out as 5, $user, 2 and then the four texts.
    static const OperationTable table{
        {.method = "GetUserConfigurationByUsername",
         .params = "username:s",
         .wireName = "GetUserConfiguration"},
        {"GetUserConfiguration", "", "$user"},
        {"GetStatusNotification", "", "$user"},
        {"UpdateUserConfiguration", "configuration:s", "$user configuration"},
        {.method = "UpdateUserConfigurationByUser",
         .params = "username:s configuration:s",
         .wireName = "UpdateUserConfiguration"},
        {"RegisterClientTimeoffset", "offset:d"},
        {"UpdateStatusNotification", "first:i second:i text1:s text2:s text3:s text4:s",
         "first $user second text1 text2 text3 text4"},
    };
    return table;
}
