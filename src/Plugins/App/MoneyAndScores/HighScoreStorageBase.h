#pragma once

#include "Engine/Core/Behaviour.h"

#include <cstdint>

namespace game {

// Where the best scores of the two modes are kept. The saves give it a file; until then they
// live in memory.
class HighScoreStorageBase : public engine::Behaviour {
public:
    virtual std::int64_t TimerHighScore() const = 0;
    virtual void SetTimerHighScore(std::int64_t score) = 0;
    virtual std::int64_t CreativeViolenceHighScore() const = 0;
    virtual void SetCreativeViolenceHighScore(std::int64_t score) = 0;
};

}  // namespace game
