#pragma once

#include "Plugins/App/Modes/IGameModeVisitor.h"

#include <cstdint>

namespace game {

class PersistentScoreCounter;

// The score a session starts from: 0 against the clock; free play carries on from its stored
// high score, which is its running total between sessions.
class InitialScoreVisitor : public IGameModeVisitor {
public:
    explicit InitialScoreVisitor(PersistentScoreCounter& counter) : _persistentScoreCounter(counter) {}

    void Visit(const TimerGameMode&) override { InitialScore = 0; }
    void Visit(const CreativeViolenceGameMode&) override;

    std::int64_t InitialScore = 0;

private:
    PersistentScoreCounter& _persistentScoreCounter;
};

}  // namespace game
