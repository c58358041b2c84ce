#pragma once

#include "Plugins/App/Modes/GameMode.h"
#include "Plugins/App/Modes/IGameModeVisitor.h"

namespace game {

// A fixed time to score as much as possible, from zero.
class TimerGameMode : public GameMode {
public:
    static constexpr float kDefaultDuration = 420.0f;

    explicit TimerGameMode(float durationInSeconds = kDefaultDuration) : _durationInSeconds(durationInSeconds) {}

    float DurationInSeconds() const { return _durationInSeconds; }
    void Accept(IGameModeVisitor& visitor) const override { visitor.Visit(*this); }

private:
    float _durationInSeconds;
};

}  // namespace game
