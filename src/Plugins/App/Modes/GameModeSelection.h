#pragma once

#include "Plugins/App/Modes/RuntimeGameMode.h"

#include "Engine/Core/Component.h"

namespace game {

// What the menu's mode buttons call.
class GameModeSelection : public engine::Component {
public:
    void Select(const GameMode& mode) { RuntimeGameMode::Select(&mode); }
};

}  // namespace game
