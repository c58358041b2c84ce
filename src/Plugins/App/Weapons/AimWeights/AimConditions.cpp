/*
 * Implements the conditions that gate the aiming aid: a settings switch, being on foot, and a
 * countdown since the last weapon use. The countdown restarts through the weapons' Used events and
 * runs down in Update.
 */
#include "Plugins/App/Weapons/AimWeights/AimConditions.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Vehicles/CarSitType.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"

namespace game {

bool AimCondition_AutoAimIsOn::CanLook(Player&) {
    return AutoAimSettings::On();
}

bool AimCondition_NotInVehicle::IsOnFoot(Player& player) {
    Car* car = nullptr;
    return !player.Get<CharacterInVehicle>().TryGetCar(car, CarSitType::Any);
}

void PlayerAttackTimer::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _arsenal = &player->Get<CharacterArsenal>();
}

void PlayerAttackTimer::Start() {
    _started = true;
    Subscribe();
}

void PlayerAttackTimer::OnEnable() {
    // An enable before Start is skipped, because Start subscribes itself; otherwise each weapon
    // would be subscribed twice.
    if (_started) Subscribe();
}

void PlayerAttackTimer::Subscribe() {
    // Each use sets the time back to the full duration, so uses do not add up.
    for (Weapon* weapon : _arsenal->Weapons())
        _onWeaponUsed.push_back(
            weapon->Used().Subscribe([this](Weapon&) { _remainingTime = _duration; }, this));
}

void PlayerAttackTimer::OnDisable() {
    // Ids are matched to weapons by position, so the arsenal's list must keep its order while this
    // is subscribed.
    for (std::size_t i = 0; i < _onWeaponUsed.size(); ++i)
        _arsenal->Weapons()[i]->Used().Unsubscribe(_onWeaponUsed[i]);
    _onWeaponUsed.clear();
}

void PlayerAttackTimer::Update() {
    _remainingTime -= GetWorld().GetTime().DeltaTime();
}

}  // namespace game
