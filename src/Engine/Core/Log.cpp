/*
 * Passes each line first to the optional listener and then, if its level is high enough, to a
 * spdlog logger on stderr. All functions share one state, built on first use.
 */
#include "Engine/Core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("metro-mayhem");
    Level minimum = Level::Info;
    Listener listener;
};

State& GetState() {
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view context, std::string_view message) {
    State& state = GetState();
    // Comes before the level check, so the listener also gets lines below the minimum.
    if (state.listener) state.listener(level, context, message);
    if (level < state.minimum) return;
    state.logger->log(ToSpdlog(level), "[{}] {}", context, message);
}

void SetMinimumLevel(Level level) {
    GetState().minimum = level;
    // Opens spdlog's own filter fully, leaving the minimum as the only one; otherwise its default
    // level would still drop debug lines.
    GetState().logger->set_level(spdlog::level::trace);
}

void SetListener(Listener listener) { GetState().listener = std::move(listener); }

}  // namespace engine::log
