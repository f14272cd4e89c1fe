/*
 * Decides, each time an operation is asked for, between a replacement in one process-wide table
 * and the service locator's own wrapper. Invokers made here keep the hook function, not its
 * result, so a replacement set after a screen was built still takes effect on its next call.
 */
#include "helper/viewerbase/ViewServiceHooks.h"

#include "bussiness/BindOperation.h"
#include "bussiness/ServiceLocator.h"

namespace {
// An empty member means that no replacement is set.
struct Hooks {
    ViewServiceHooks::Operation messageTemplatesByType;
    ViewServiceHooks::Operation addWatchlist;
    ViewServiceHooks::Operation getPetById;
    std::function<void()> stopServices;
};
Hooks& hooks() {
    // Built on first use and kept for the life of the process, so a replacement lasts until it is
    // set again.
    static Hooks table;
    return table;
}
} // namespace

// Unless a replacement is set, each goes to its wrapper of the service locator.
ViewServiceHooks::Operation ViewServiceHooks::messageTemplatesByType() {
    if (hooks().messageTemplatesByType)
        return hooks().messageTemplatesByType;
    return bindOperation(ServiceLocator::getInstance()->messageClient,
                         &SurveyBackendMessageServices::GetMessageTemplatesByType);
}

void ViewServiceHooks::setMessageTemplatesByType(Operation operation) {
    // Passing an empty operation brings back the service locator's wrapper.
    hooks().messageTemplatesByType = std::move(operation);
}

ViewServiceHooks::Operation ViewServiceHooks::addWatchlist() {
    if (hooks().addWatchlist)
        return hooks().addWatchlist;
    return bindOperation(ServiceLocator::getInstance()->watchlistServices,
                         &WatchlistService::AddWatchlist);
}

void ViewServiceHooks::setAddWatchlist(Operation operation) {
    hooks().addWatchlist = std::move(operation);
}

ViewServiceHooks::Operation ViewServiceHooks::getPetById() {
    if (hooks().getPetById)
        return hooks().getPetById;
    return bindOperation(ServiceLocator::getInstance()->petInfoServices, &PetService::GetPetById);
}

void ViewServiceHooks::setGetPetById(Operation operation) {
    hooks().getPetById = std::move(operation);
}

void ViewServiceHooks::stopServices() {
    if (hooks().stopServices) {
        // A replacement takes over the whole cancel: no wrapper is touched.
        hooks().stopServices();
        return;
    }
    // Every wrapper, every one of its operations by name: the latest pending call of each is
    // dropped, and the task that sent it ends with "cancel".
    for (ServiceWrapperBase* wrapper : ServiceLocator::getInstance()->allServices()) {
        for (const QString& operation : wrapper->operationNames())
            wrapper->cancelOperation(operation);
    }
}

void ViewServiceHooks::setStopServices(std::function<void()> stop) {
    hooks().stopServices = std::move(stop);
}

strandkit::DelegateInvoker* ViewServiceHooks::makeInvoker(Operation (*hook)(), QObject* owner) {
    // The lambda captures a plain function pointer, so it depends on no object's lifetime.
    return new strandkit::DelegateInvoker(
        [hook](const QVariantList& arguments) -> AsyncToken* {
            const Operation operation = hook();
            // The test avoids calling an empty function, which would throw; a null token is
            // returned instead.
            return operation ? operation(arguments) : nullptr;
        },
        owner);
}
