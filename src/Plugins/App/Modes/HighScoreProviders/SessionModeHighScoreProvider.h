#pragma once

#include "Plugins/App/Modes/HighScoreProviders/ModeHighScoreProvider.h"

namespace game {

class RuntimeGameMode;
class SessionScoreCounter;

// The running mode's best score, or the session's score as soon as it is higher.
class SessionModeHighScoreProvider : public ModeHighScoreProvider {
public:
    const GameMode& Mode() override;
    std::int64_t HighScore() override;

private:
    RuntimeGameMode* _runtimeGameMode = nullptr;
    SessionScoreCounter* _sessionScoreCounter = nullptr;
};

}  // namespace game
