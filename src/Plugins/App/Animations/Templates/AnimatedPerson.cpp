/*
 * Builds a person by taking a template and then layering components and kits on it, each step
 * relying on what the earlier ones left on the object. The role decides the default template, the
 * weapon level slot, the death broadcast and the body; every role except Player and Police is
 * counted as a Citizen when it dies.
 */
#include "Plugins/App/Animations/Templates/AnimatedPerson.h"

#include "Plugins/App/Animations/Templates/CharacterAnimationKit.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/MoneyAndScores/Broadcast/Hittable_OnDestroyed_Broadcast.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponLevelProviderSlot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace game {

engine::GameObject& BuildAnimatedPerson(engine::World& world, HumanoidRole role,
                                        std::span<const AppearanceConfig* const> looks,
                                        const WeaponLoadoutSettings& loadout, DangerEventBus& bus,
                                        HittableDestroyedEventBus& destroyedBus, const char* personTemplate) {
    const bool player = role == HumanoidRole::Player;
    // A given template name wins over the role, even for the player.
    engine::GameObject& person = world.Templates().Get(personTemplate != nullptr ? personTemplate
                                                       : player                  ? PersonTemplate::kPlayerName
                                                                : PersonTemplate::kName)(world);
    // The weapon upgrades fill it; the loadout's level stands until they do.
    if (player) person.AddComponent<WeaponLevelProviderSlot>(loadout.level);
    // The player's own death is no kill of anyone's to count.
    if (!player)
        person.AddComponent<Hittable_OnDestroyed_Broadcast>(
            role == HumanoidRole::Police ? TargetType::Policeman : TargetType::Citizen, &destroyedBus);
    // The body comes before the weapons so that they go into its right hand.
    CharacterAnimationKit::AddBody(person, role, looks);
    WeaponLoadout::Arm(person, loadout);
    CarUserKit::Add(person, {}, bus);
    // Last, because it throws without fists and adds the car animations only if it finds a
    // CharacterInVehicle.
    CharacterAnimationKit::Add(person);
    return person;
}

}  // namespace game
