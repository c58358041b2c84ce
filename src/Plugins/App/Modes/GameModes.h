#pragma once

#include "Plugins/App/Modes/CreativeViolenceGameMode.h"
#include "Plugins/App/Modes/TimerGameMode.h"

#include <string_view>

namespace game {

// The game's two mode assets, shared by the menu, the game scene and its leaderboards.
struct GameModes {
    static constexpr const char* kCreativeName = "creative";
    static constexpr const char* kTimedName = "timed";

    TimerGameMode timed;
    CreativeViolenceGameMode creative;

    // By the names above; null for any other.
    const GameMode* Find(std::string_view name) const {
        if (name == kCreativeName) return &creative;
        if (name == kTimedName) return &timed;
        return nullptr;
    }
    // The name of the mode's kind.
    static const char* NameOf(const GameMode& mode);
};

}  // namespace game
