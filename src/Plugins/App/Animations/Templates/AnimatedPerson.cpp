#include "Plugins/App/Animations/Templates/AnimatedPerson.h"

#include "Plugins/App/Animations/Templates/CharacterAnimationKit.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Core/World.h"

namespace game {

engine::GameObject& BuildAnimatedPerson(engine::World& world, HumanoidRole role,
                                        std::span<const AppearanceConfig* const> looks,
                                        const WeaponLoadoutSettings& loadout, DangerEventBus* carUserBus) {
    engine::GameObject& person = world.Templates().Get(PersonTemplate::kName)(world);
    CharacterAnimationKit::AddBody(person, role, looks);
    WeaponLoadout::Arm(person, loadout);
    if (carUserBus) CarUserKit::Add(person, {}, *carUserBus);
    CharacterAnimationKit::Add(person);
    return person;
}

}  // namespace game
