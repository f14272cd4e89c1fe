/*
 * Keeps one process-wide object, created the first time it is asked for.
 */
#include "helper/wrapper/PermissionKeys.h"

PermissionKeys* PermissionKeys::instance() {
    static PermissionKeys keys;
    return &keys;
}
