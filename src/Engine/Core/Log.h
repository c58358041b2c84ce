#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level : int { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Every line names its context: the object (or subsystem) that emits it.
void Write(Level level, std::string_view context, std::string_view message);

void SetMinimumLevel(Level level);

// A listener sees every line written after it is installed (tests capture the
// log this way). Only one listener at a time; an empty function removes it.
using Listener = std::function<void(Level, std::string_view context, std::string_view message)>;
void SetListener(Listener listener);

template <typename... Args>
void Debug(std::string_view context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, context, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(std::string_view context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, context, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(std::string_view context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, context, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(std::string_view context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, context, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
