/*
 * Holds one table of the permission keys granted to the member at the current hospital and answers
 * questions from it. Each load begins in initPermission() and ends in onLoaded(), which replaces
 * the table, notifies PermissionKeys and then runs the stored callback, after a failure too. A
 * super user passes every check without the table, and without user data every check is refused.
 */
#include "helper/wrapper/UserPermissionWrapper.h"

#include <QCoreApplication>

#include "bussiness/MemberServices.h"
#include "bussiness/ServiceLocator.h"
#include "helper/ServerAnswer.h"
#include "helper/wrapper/PermissionKeys.h"
#include "model/ModelLocator.h"
#include "model/UserDataVo.h"
#include "platform/amf/Record.h"
#include "strandkit/task/DelegateInvoker.h"

namespace {
// The answer is a list of key texts, possibly inside the operation's result record.
void collectKeys(const QVariant& value, QStringList* keys, int depth = 0) {
    // Stops at nesting deeper than level 8, so that an odd answer cannot recurse without end.
    if (depth > 8)
        return;
    if (Record::isRecord(value)) {
        const Record record = value.value<Record>();
        // Field names do not matter, only the texts inside: a record with IsSuccess true and
        // Result ["A", "B"] gives A and B, as the Bool is passed over.
        for (const QString& field : record.keys())
            collectKeys(record.value(field), keys, depth + 1);
    } else if (value.metaType().id() == QMetaType::QVariantList ||
               value.metaType().id() == QMetaType::QStringList) {
        for (const QVariant& item : value.toList())
            collectKeys(item, keys, depth + 1);
    } else if (value.metaType().id() == QMetaType::QString) {
        keys->append(value.toString());
    }
}
} // namespace

UserPermissionWrapper& UserPermissionWrapper::instance() {
    static UserPermissionWrapper wrapper;
    return wrapper;
}

bool UserPermissionWrapper::hasUser() {
    return ModelLocator::getInstance()->USER_DATA() != nullptr;
}

bool UserPermissionWrapper::isSuperUser() {
    UserDataVo* user = ModelLocator::getInstance()->USER_DATA();
    return user && user->isSuperUser();
}

void UserPermissionWrapper::initPermission(std::function<void()> onComplete) {
    UserPermissionWrapper& self = instance();
    self.m_onComplete = std::move(onComplete);
    // Set when the load is asked for, not when it ends, so getPermission() answers from the
    // present table in the meantime.
    self.m_initialised = true;
    // Built once and reused; building it for each load would add another invoker with its own
    // subscriptions every time.
    if (!self.m_invoker) {
        auto* invoker = new strandkit::DelegateInvoker(QCoreApplication::instance());
        invoker->setOperation([](const QVariantList& arguments) {
            return ServiceLocator::getInstance()->memberService->AssetListForMemberAtHospital(
                arguments.value(0).toDouble());
        });
        invoker->subscribe(&strandkit::Task::completed, invoker, "permissions",
                           [](strandkit::Task* task) {
                               const QVariant answer = task->resultObject();
                               // A call that completes can still carry a refusal from the server,
                               // which takes the same way as a fault.
                               if (!ServerAnswer::succeeded(answer))
                                   instance().onFailed(ServerAnswer::failureText(
                                       QCoreApplication::translate("UserPermissionWrapper",
                                                                   "Loading the permissions"),
                                       answer));
                               else
                                   instance().onLoaded(answer);
                           });
        invoker->subscribe(
            &strandkit::Task::faulted, invoker, "permissions",
            [](strandkit::Task*, const Fault& fault) {
                instance().onFailed(ServerAnswer::faultText(
                    QCoreApplication::translate("UserPermissionWrapper", "Loading the permissions"),
                    fault));
            });
        // A cancelled load empties the table but gives no reason, so loadFailed() stays false.
        invoker->subscribe(&strandkit::Task::canceled, invoker, "permissions",
                           [](strandkit::Task*) { instance().onLoaded(QVariant()); });
        self.m_invoker = invoker;
    }
    // Read at each load, so that the keys follow a switch of hospital.
    self.m_invoker->setArguments(QVariantList{ModelLocator::getInstance()->HOSPITAL_KEY()});
    // Set before execute(), so that a call ending at once would not leave it true.
    self.m_loading = true;
    self.m_invoker->execute();
}

void UserPermissionWrapper::onFailed(const QString& reason) {
    // Nothing is granted, as before; but the menus can tell why and ask again.
    onLoaded(QVariant(), reason);
}

bool UserPermissionWrapper::isLoading() {
    return instance().m_loading;
}

bool UserPermissionWrapper::loadFailed() {
    return instance().m_failed;
}

QString UserPermissionWrapper::failureReason() {
    return instance().m_failureReason;
}

// Asks again with the callback of the last initPermission(), which is stored for this purpose.
void UserPermissionWrapper::reload() {
    UserPermissionWrapper& self = instance();
    initPermission(self.m_onComplete);
}

void UserPermissionWrapper::onLoaded(const QVariant& answer, const QString& failure) {
    m_loading = false;
    m_failed = !failure.isEmpty();
    m_failureReason = failure;
    QStringList keys;
    // After a failure or a cancellation the answer is an empty variant, which yields no keys and
    // so an empty table.
    collectKeys(answer, &keys);
    QHash<QString, bool> table;
    for (const QString& key : std::as_const(keys))
        table.insert(key, true);
    // Replaced as a whole before the signal, so that listeners who filter their rows see the new
    // keys and none of the old.
    m_table = table;
    emit PermissionKeys::instance()->loaded();
    if (m_onComplete) {
        // Runs a copy, because the callback may itself call initPermission() and so replace the
        // stored function while it is running.
        auto callback = m_onComplete;
        callback();
    }
}

bool UserPermissionWrapper::getSinglePermission(const QString& key) {
    if (!hasUser())
        return false;
    if (isSuperUser())
        return true;
    // A key that the server did not list is refused.
    return instance().m_table.value(key, false);
}

QVariantMap UserPermissionWrapper::getMultiplePermission(const QStringList& keys) {
    QVariantMap answer;
    for (const QString& key : keys)
        answer.insert(key, getSinglePermission(key));
    return answer;
}

// Needs the parent key and at least one child key; with an empty child list the answer is false
// even when the parent is granted.
bool UserPermissionWrapper::isParentMenuEnable(const QString& parentKey,
                                               const QStringList& childKeys) {
    if (!getSinglePermission(parentKey))
        return false;
    for (const QString& child : childKeys)
        if (getSinglePermission(child))
            return true;
    return false;
}

void UserPermissionWrapper::getPermission(const QStringList& keys,
                                          std::function<void(const QVariantMap&)> callback) {
    // The callback runs inside this call or not at all: before the first initPermission() it is
    // dropped, not kept for later.
    if (instance().m_initialised && callback)
        callback(getMultiplePermission(keys));
}

// Empties the table and the load state but keeps the callback and m_initialised, so reload() still
// works and getPermission() still answers.
void UserPermissionWrapper::clearPermissions() {
    instance().m_table.clear();
    instance().m_loading = false;
    instance().m_failed = false;
    instance().m_failureReason.clear();
}
