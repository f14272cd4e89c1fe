#pragma once

#include <QPointer>
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <utility>

#include "bussiness/Arg.h"
#include "platform/remoting/AsyncToken.h"

// Turns a wrapper method into the callable a DelegateInvoker runs with its positional
// arguments: bindOperation(services->petInfoServices, &PetService::GetPetById).
// Arguments beyond the list are missing (the method's defaults apply); a null in the list
// is an explicit null. Once the wrapper is gone the callable answers with no token.
template <class Wrapper, class... Params>
std::function<AsyncToken*(const QVariantList&)>
bindOperation(Wrapper* wrapper, AsyncToken* (Wrapper::*method)(Params...)) {
    static_assert((std::is_same_v<std::remove_cvref_t<Params>, Arg> && ...),
                  "wrapper methods take Arg parameters");
    QPointer<Wrapper> guard(wrapper);
    return [guard, method](const QVariantList& arguments) -> AsyncToken* {
        if (!guard)
            return nullptr;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (guard.data()->*method)(
                (static_cast<qsizetype>(I) < arguments.size() ? Arg(arguments[I]) : Arg())...);
        }
        (std::index_sequence_for<Params...>{});
    };
}
