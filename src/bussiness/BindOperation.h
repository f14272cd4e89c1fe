#pragma once

#include <QPointer>
#include <QVariantList>
#include <functional>
#include <type_traits>
#include <utility>

#include "bussiness/Arg.h"
#include "platform/remoting/AsyncToken.h"

namespace bindoperation_detail {
// An argument of the list, or missing past its end. Typed parameters (the member and
// permission services) take the value converted to their type, or an empty one.
template <class Param> auto argumentAt(const QVariantList& arguments, qsizetype index) {
    using Value = std::remove_cvref_t<Param>;
    if constexpr (std::is_same_v<Value, Arg>)
        return index < arguments.size() ? Arg(arguments[index]) : Arg();
    else
        return index < arguments.size() ? arguments[index].value<Value>() : Value{};
}
} // namespace bindoperation_detail

// Turns a wrapper method into the callable a DelegateInvoker runs with its positional
// arguments: bindOperation(services->petInfoServices, &PetService::GetPetById).
// Arguments beyond the list are missing (the method's defaults apply); a null in the list
// is an explicit null. Once the wrapper is gone the callable answers with no token.
template <class Wrapper, class Owner, class... Params>
requires std::is_base_of_v<Owner, Wrapper> std::function<AsyncToken*(const QVariantList&)>
bindOperation(Wrapper* wrapper, AsyncToken* (Owner::*method)(Params...)) {
    QPointer<Wrapper> guard(wrapper);
    return [guard, method](const QVariantList& arguments) -> AsyncToken* {
        if (!guard)
            return nullptr;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (guard.data()->*method)(
                bindoperation_detail::argumentAt<Params>(arguments, static_cast<qsizetype>(I))...);
        }
        (std::index_sequence_for<Params...>{});
    };
}
