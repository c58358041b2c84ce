#pragma once

#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyed_EventHandler.h"

#include "Engine/Core/Handle.h"

namespace game {

class Character;

// Counts the people and cars the player has destroyed, as announced on the scene's bus.
class KillCounter : public HittableDestroyed_EventHandler {
public:
    KillCounter(HittableDestroyedEventBus* destroyedBroadcast, Character& player)
        : HittableDestroyed_EventHandler(destroyedBroadcast), _player(&player) {}

    int Kills() const { return _kills; }

protected:
    void HandleHittableDestroyedEvent(const HittableDestroyEventArgs& args) override;

private:
    engine::Handle<Character> _player;
    int _kills = 0;
};

}  // namespace game
