#pragma once

#include "Engine/Core/Object.h"

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Every call the engine makes into game code (lifecycle hooks, per-frame hooks, tasks, event
// handlers) goes through Guarded: an exception is logged at error level with the object's name
// and the frame goes on. Tests switch on rethrowing to see the exception itself.
void SetRethrowExceptions(bool rethrow);
bool RethrowExceptions();

void ReportException(std::string_view context, std::string_view message);

namespace detail {
// The context's name is read only after the call: the call may have renamed it.
template <class ContextName, class F>
bool GuardedCall(ContextName&& contextName, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportException(contextName(), error.what());
        if (RethrowExceptions()) throw;
    } catch (...) {
        ReportException(contextName(), "unknown exception");
        if (RethrowExceptions()) throw;
    }
    return false;
}
}  // namespace detail

// Returns false when the call threw (and was logged). A null context logs as "Engine".
template <class F>
bool Guarded(const Object* context, F&& call) {
    return detail::GuardedCall(
        [context]() -> std::string_view { return context ? std::string_view(context->Name()) : "Engine"; },
        std::forward<F>(call));
}

template <class F>
bool Guarded(std::string_view context, F&& call) {
    return detail::GuardedCall([context] { return context; }, std::forward<F>(call));
}

}  // namespace engine
