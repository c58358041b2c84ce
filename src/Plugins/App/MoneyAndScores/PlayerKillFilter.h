#pragma once

#include "Engine/Core/Handle.h"

namespace engine {
class Component;
}

namespace game {

class Character;
struct HittableDestroyEventArgs;

// Tells the player's kills from the rest for a counter; the player's character is found through
// the scene cache on first need.
class PlayerKillFilter {
public:
    explicit PlayerKillFilter(const engine::Component& owner) : _owner(owner) {}

    // Dealt by the player's character. A destruction with no source never is, and asks for no
    // player: such a kill may come before the player is found.
    bool IsPlayersKill(const HittableDestroyEventArgs& args);
    Character& Player();

private:
    const engine::Component& _owner;
    engine::Handle<Character> _player;
};

}  // namespace game
