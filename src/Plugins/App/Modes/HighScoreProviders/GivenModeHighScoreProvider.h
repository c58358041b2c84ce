#pragma once

#include "Plugins/App/Modes/HighScoreProviders/ModeHighScoreProvider.h"

namespace game {

// The stored best score of one configured mode.
class GivenModeHighScoreProvider : public ModeHighScoreProvider {
public:
    // The mode must outlive the provider.
    explicit GivenModeHighScoreProvider(const GameMode* mode);

    const GameMode& Mode() override { return *_mode; }
    std::int64_t HighScore() override { return GetFor(*_mode); }

private:
    const GameMode* _mode;
};

}  // namespace game
