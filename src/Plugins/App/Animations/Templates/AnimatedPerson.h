#pragma once

#include "Plugins/App/Characters/Visuals/HumanoidControllers.h"

#include <span>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class AppearanceConfig;
class DangerEventBus;
class HittableDestroyedEventBus;
struct WeaponLoadoutSettings;

// A person from the person template with the animated body of one of the looks, the weapons in
// its hands and what it takes to use cars; the kits go on in the order they need. Everyone but
// the player announces his death on the destroyed bus, as a policeman or a citizen by role; the
// player carries the slots the upgrades fill instead of the constant providers.
// personTemplate: the person template to start from instead of the role's (the builder of a
// walker adds its walk afterwards).
engine::GameObject& BuildAnimatedPerson(engine::World& world, HumanoidRole role,
                                        std::span<const AppearanceConfig* const> looks,
                                        const WeaponLoadoutSettings& loadout, DangerEventBus& bus,
                                        HittableDestroyedEventBus& destroyedBus,
                                        const char* personTemplate = nullptr);

}  // namespace game
