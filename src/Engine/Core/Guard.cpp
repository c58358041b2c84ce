/*
 * Holds the process-wide rethrow switch and sends caught exceptions to the error log.
 */
#include "Engine/Core/Guard.h"

#include "Engine/Core/Log.h"

namespace engine {
namespace {
bool rethrowExceptions = false;
}

void SetRethrowExceptions(bool rethrow) {
    rethrowExceptions = rethrow;
}
bool RethrowExceptions() {
    return rethrowExceptions;
}

void ReportException(std::string_view context, std::string_view message) {
    // The message is an argument, not the format, so braces in it print as they are.
    log::Error(context, "{}", message);
}

}  // namespace engine
