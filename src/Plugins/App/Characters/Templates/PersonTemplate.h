#pragma once

#include "Plugins/App/Characters/Templates/PersonSettings.h"

namespace engine {
class World;
}

namespace game {

class DangerEventBus;

// A person on foot: capsule body on the Character layer, health and hits, danger broadcast,
// walking, sprinting, jumping, stun, movement block, lying down, and turning toward the child
// "LookAt", which controllers move to where the person should face. Registered twice: "Person"
// with the designers' constant sprint length, and "PlayerPerson" with the slots for the endurance
// and max-health upgrades instead.
class PersonTemplate {
public:
    static constexpr const char* kName = "Person";
    static constexpr const char* kPlayerName = "PlayerPerson";
    static constexpr const char* kLookAtName = "LookAt";

    // The bus must outlive every copy made from the template.
    static void Register(engine::World& world, const PersonSettings& settings, DangerEventBus& bus);
};

}  // namespace game
