#include "Plugins/App/Loader/DebugWeapons.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

#include <algorithm>

namespace game {

DebugWeapons::DebugWeapons(std::vector<const WeaponConfig*> kinds, std::vector<int> reserves)
    : _kinds(std::move(kinds)), _reserves(std::move(reserves)) {
    if (_kinds.size() != _reserves.size())
        throw engine::ArgumentException("Every debug weapon needs its reserve.");
}

void DebugWeapons::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _arsenal = &player->Get<CharacterArsenal>();
}

void DebugWeapons::Update() {
    if (_next >= _kinds.size()) return;
    if (!engine::InputSystem::Of(GetWorld())->GetInput().GetKeyDown(engine::KeyCode::G)) return;
    const WeaponConfig& kind = *_kinds[_next];
    _arsenal->AddOwnedWeapon(kind);
    // Designer data may ask for more than the kind carries at this level.
    _arsenal->SetProjectilesCount(kind, std::min(_reserves[_next], _arsenal->GetMaxAmmo(&kind)), false);
    ++_next;
    const auto& weapons = _arsenal->Weapons();
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        if (&weapons[i]->Config() != &kind) continue;
        // Its clip was filled at start from an empty reserve: load it from the new one.
        weapons[i]->Initialize();
        _arsenal->SetEquippedWeaponIndex(i);
    }
}

}  // namespace game
