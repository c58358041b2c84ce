/*
 * Turns the static selection into this scene's mode and starts it through a visitor.
 */
#include "Plugins/App/Modes/RuntimeGameMode.h"

#include "Plugins/App/Modes/GameMode.h"
#include "Plugins/App/Modes/Visitors/RuntimeGameModeStartVisitor.h"

#include "Engine/Core/Errors.h"

namespace game {

void RuntimeGameMode::RequireSelected() {
    if (_modeToPlay == nullptr) throw engine::InvalidOperationException("Game mode not set.");
}

void RuntimeGameMode::Awake() {
    RequireSelected();
    // Copied before the visitor runs, and kept apart from the selection, so a later Select leaves
    // Mode unchanged.
    _mode = _modeToPlay;
    RuntimeGameModeStartVisitor start(*this);
    _mode->Accept(start);
}

}  // namespace game
