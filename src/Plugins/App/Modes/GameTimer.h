#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

#include <optional>

namespace game {

class Character;

// The timed mode's countdown in game time. It stands still while the player is dead.
class GameTimer : public engine::Behaviour {
public:
    using EndedEvent = engine::Event<GameTimer&>;

    // (Re)starts the countdown; a negative duration throws for "duration".
    void StartTimer(float duration);
    // The seconds left (0 once ended); false while no countdown runs.
    bool TryGetRemainingTime(float& remaining) const;
    bool HasEnded() const { return _hasEnded; }

    EndedEvent& Ended() { return _ended; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool _hasEnded = false;
    EndedEvent _ended;
    std::optional<float> _remainingTime;
    engine::Handle<Character> _player;
};

}  // namespace game
