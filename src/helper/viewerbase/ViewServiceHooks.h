#pragma once

#include "strandkit/task/DelegateInvoker.h"

#include <functional>

// What the view bases need of the service wrappers, in one place: the three operations their
// menus call and the cancel of every pending call. They go to the service locator's wrappers
// unless a replacement is set (tests); each is read when it is used.
class ViewServiceHooks {
public:
    using Operation = strandkit::DelegateInvoker::Operation;

    // SurveyBackendMessageServices.GetMessageTemplatesByType(hospitalId, templateType)
    static Operation messageTemplatesByType();
    static void setMessageTemplatesByType(Operation operation);
    // WatchlistService.AddWatchlist(handlerName, petId, hospitalId, userName)
    static Operation addWatchlist();
    static void setAddWatchlist(Operation operation);
    // PetService.GetPetById(hospitalId, userName, petId)
    static Operation getPetById();
    static void setGetPetById(Operation operation);

    // Cancels the latest pending call of every operation of every wrapper of the service
    // locator; the tasks waiting for them end with "cancel".
    static void stopServices();
    static void setStopServices(std::function<void()> stop);

    // An invoker whose operation is looked up through `hook` at each call.
    static strandkit::DelegateInvoker* makeInvoker(Operation (*hook)(), QObject* owner);
};
