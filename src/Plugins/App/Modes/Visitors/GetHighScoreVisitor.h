/*
 * Declares a visitor that leaves its answer in a public field, since Visit returns nothing.
 */
#pragma once

#include "Plugins/App/Modes/IGameModeVisitor.h"

#include <cstdint>

namespace game {

class PersistentScoreCounter;

// The stored high score of a mode.
class GetHighScoreVisitor : public IGameModeVisitor {
public:
    explicit GetHighScoreVisitor(PersistentScoreCounter& counter) : _scoreCounter(counter) {}

    void Visit(const TimerGameMode&) override;
    void Visit(const CreativeViolenceGameMode&) override;

    // Overwritten by each visit, so read it right after Accept.
    std::int64_t HighScore = 0;

private:
    // Held by reference, so the counter must outlive the visitor.
    PersistentScoreCounter& _scoreCounter;
};

}  // namespace game
