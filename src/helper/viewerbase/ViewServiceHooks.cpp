#include "helper/viewerbase/ViewServiceHooks.h"

namespace {
struct Hooks {
    ViewServiceHooks::Operation messageTemplatesByType;
    ViewServiceHooks::Operation addWatchlist;
    ViewServiceHooks::Operation getPetById;
    std::function<void()> stopServices;
};
Hooks& hooks() {
    static Hooks table;
    return table;
}
} // namespace

ViewServiceHooks::Operation ViewServiceHooks::messageTemplatesByType() {
    return hooks().messageTemplatesByType;
}
void ViewServiceHooks::setMessageTemplatesByType(Operation operation) {
    hooks().messageTemplatesByType = std::move(operation);
}
ViewServiceHooks::Operation ViewServiceHooks::addWatchlist() {
    return hooks().addWatchlist;
}
void ViewServiceHooks::setAddWatchlist(Operation operation) {
    hooks().addWatchlist = std::move(operation);
}
ViewServiceHooks::Operation ViewServiceHooks::getPetById() {
    return hooks().getPetById;
}
void ViewServiceHooks::setGetPetById(Operation operation) {
    hooks().getPetById = std::move(operation);
}

void ViewServiceHooks::stopServices() {
    if (hooks().stopServices)
        hooks().stopServices();
}
void ViewServiceHooks::setStopServices(std::function<void()> stop) {
    hooks().stopServices = std::move(stop);
}

strandkit::DelegateInvoker* ViewServiceHooks::makeInvoker(Operation (*hook)(), QObject* owner) {
    return new strandkit::DelegateInvoker(
        [hook](const QVariantList& arguments) -> AsyncToken* {
            const Operation operation = hook();
            return operation ? operation(arguments) : nullptr;
        },
        owner);
}
