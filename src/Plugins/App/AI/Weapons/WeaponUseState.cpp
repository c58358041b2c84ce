/*
 * Each frame this tries to use the equipped weapon on the last danger source. The checks run from
 * the state to the weapon to the aggressor, and the first that fails ends the frame's attempt.
 */
#include "Plugins/App/AI/Weapons/WeaponUseState.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Weapon.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include <glm/geometric.hpp>

namespace game {

void WeaponUseState::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
    ValidationExtensions::RequireInParent(this, _character);
    ValidationExtensions::RequireInChildren(_character, _arsenal);
    _dangerMemory = &DangerMemory::RequireFor(this);
}

void WeaponUseState::Update() {
    // The behaviour keeps updating in other states, so it has to test the current one itself.
    if (_fsa->CurrentState() != _state) return;
    Weapon* weapon = nullptr;
    if (!_arsenal->TryGetEquippedWeapon(weapon) || !weapon->CanBeUsed()) return;
    ITarget* aggressor = nullptr;
    if (!_dangerMemory->TryGetLastDangerSource(aggressor)) return;
    // Reach scales with the coefficient: a range of 30 and 0.5 give 15, and exactly 15 still
    // fires.
    const float reach = weapon->MaxDistance() * _maxDistanceCoefficient;
    if (glm::distance(_character->WorldPosition(), aggressor->WorldPosition()) <= reach) weapon->Use();
}

}  // namespace game
