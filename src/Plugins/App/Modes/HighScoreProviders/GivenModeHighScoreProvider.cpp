/*
 * Rejects a null mode at construction, so Mode and HighScore can dereference the pointer
 * unchecked.
 */
#include "Plugins/App/Modes/HighScoreProviders/GivenModeHighScoreProvider.h"

#include "Engine/Core/Errors.h"

namespace game {

GivenModeHighScoreProvider::GivenModeHighScoreProvider(const GameMode* mode) : _mode(mode) {
    if (mode == nullptr) throw engine::ArgumentNullException("mode");
}

}  // namespace game
