#pragma once

#include "Plugins/App/Characters/Templates/PersonSettings.h"

namespace engine {
class World;
}

namespace game {

class DangerEventBus;

// A person on foot: capsule body on the Character layer, health and hits, danger broadcast,
// walking, sprinting, jumping, stun, movement block, lying down, and turning toward the child
// "LookAt", which controllers move to where the person should face. Registered three times:
// "Person" with the designers' constant sprint length, "PlayerPerson" with the slots for the
// endurance and max-health upgrades instead, and "WalkerPerson" like "Person" but without its own
// walking and turning: the builder of a copy adds a navigation walk before it is created.
class PersonTemplate {
public:
    static constexpr const char* kName = "Person";
    static constexpr const char* kPlayerName = "PlayerPerson";
    static constexpr const char* kWalkerName = "WalkerPerson";
    static constexpr const char* kLookAtName = "LookAt";

    // The bus must outlive every copy made from the template.
    static void Register(engine::World& world, const PersonSettings& settings, DangerEventBus& bus);
};

}  // namespace game
