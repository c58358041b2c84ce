/*
 * Refuses a null mode with ArgumentNullException, so a constructed provider starts with a non-null
 * mode pointer.
 */
#include "Plugins/App/Modes/HighScoreProviders/SpecificModeHighScoreProvider.h"

#include "Engine/Core/Errors.h"

namespace game {

SpecificModeHighScoreProvider::SpecificModeHighScoreProvider(const GameMode* mode) : _mode(mode) {
    if (mode == nullptr) throw engine::ArgumentNullException("mode");
}

}  // namespace game
