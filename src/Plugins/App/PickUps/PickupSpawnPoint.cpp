/*
 * Runs the spot as a small state machine: armed, showing, cooling down. Awake indexes the pickups
 * lying under the spot, then a collector entering the volume leads through Reveal to one activated
 * object. The triggers report back through OnPickedUp, and Update counts the cooldown. The spot is
 * armed while both _onCooldown and _isSpawned are false. Awake has to run before OnEnable and
 * Reveal, as both index into lists it fills or sizes.
 */
#include "Plugins/App/PickUps/PickupSpawnPoint.h"

#include "Plugins/App/PickUps/DropSpawnConfig.h"
#include "Plugins/App/PickUps/PickUpCollector.h"
#include "Plugins/App/PickUps/PickupTrigger.h"
#include "Plugins/App/PickUps/PickupableMedKit.h"
#include "Plugins/App/PickUps/PickupableWeapon.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Util/RandomGenerator.h"

#include <algorithm>

namespace game {

PickupSpawnPoint::PickupSpawnPoint(const DropSpawnConfig* dropSpawnConfig, bool setLocalCooldown,
                                   float localCooldown)
    : _dropSpawnConfig(dropSpawnConfig), _setLocalCooldown(setLocalCooldown), _localCooldown(localCooldown) {
    if (dropSpawnConfig == nullptr) throw engine::ArgumentNullException("dropSpawnConfig");
}

void PickupSpawnPoint::Awake() {
    // Replaces the constructor's value, so LocalCooldown() gives the config's time only after
    // Awake.
    if (!_setLocalCooldown) _localCooldown = _dropSpawnConfig->CooldownTime;
    // Weights are looked up in the config, which other spots share: it is read, never sorted here.
    std::vector<PickupableWeapon*> weapons;
    GetGameObject().GetComponentsInChildren(weapons, true);
    for (PickupableWeapon* weapon : weapons) {
        // Kinds are told apart by the address of their config, here and in the drop table, so both
        // must point at the same config object.
        const WeaponConfig* kind = &weapon->WeaponConfig();
        const bool known = std::any_of(_weaponPoints.begin(), _weaponPoints.end(),
                                       [kind](const WeaponPoint& point) { return point.kind == kind; });
        if (known) continue;  // one pickup per kind shows; a second of the same kind never would
        const auto& drops = _dropSpawnConfig->WeaponDrop;
        const auto weight = std::find_if(drops.begin(), drops.end(),
                                         [kind](const auto& drop) { return drop.WeaponConfig == kind; });
        if (weight == drops.end())
            throw engine::InvalidOperationException("The pickup spot " + Name() + " has a " + kind->Id() +
                                                    " pickup the drop table gives no weight.");
        _weaponPoints.push_back({kind, weight->DropChance, &weapon->GetGameObject()});
    }
    std::vector<PickupableMedKit*> medkits;
    GetGameObject().GetComponentsInChildren(medkits, true);
    for (PickupableMedKit* medkit : medkits) _medkitObjects.push_back(&medkit->GetGameObject());
    GetGameObject().GetComponentsInChildren(_pickupTriggers, true);
    // One subscription id per trigger at the same index, which OnEnable fills and OnDisable reads
    // back.
    _onPickedUp.resize(_pickupTriggers.size());
    // Sized once, as RevealWeapon overwrites the entries by index on each reveal.
    _candidates.resize(_weaponPoints.size());
    _weaponRoulette.reserve(_weaponPoints.size());
}

void PickupSpawnPoint::OnEnable() {
    for (std::size_t i = 0; i < _pickupTriggers.size(); ++i)
        _onPickedUp[i] = _pickupTriggers[i]->PickedUp().Subscribe([this] { OnPickedUp(); }, this);
}

void PickupSpawnPoint::OnDisable() {
    for (std::size_t i = 0; i < _pickupTriggers.size(); ++i)
        _pickupTriggers[i]->PickedUp().Unsubscribe(_onPickedUp[i]);
}

// Starts the cooldown afresh when the shown pickup is taken. With a cooldown of 10 s, a pickup
// revealed at 0 s and taken at 4 s re-arms the spot at about 14 s.
void PickupSpawnPoint::OnPickedUp() {
    _cooldownTimer = 0.0f;
    _onCooldown = true;
    _isSpawned = false;
}

void PickupSpawnPoint::Update() {
    if (!_onCooldown) return;
    _cooldownTimer += GetWorld().GetTime().DeltaTime();
    // Running out clears just _onCooldown. If the pickup still lies there, _isSpawned keeps the
    // spot unarmed until OnPickedUp, which then starts another full cooldown.
    if (_cooldownTimer < _localCooldown) return;
    _cooldownTimer = 0.0f;
    _onCooldown = false;
}

void PickupSpawnPoint::OnTriggerEnter(engine::Collider& other) {
    if (!IsArmed()) return;
    // Only the collector's own collider counts; the spot shows something even to one who
    // cannot pick it up just now.
    const PickUpCollector* collector = other.GetGameObject().GetComponent<PickUpCollector>();
    if (collector != nullptr) Reveal(*collector);
}

bool PickupSpawnPoint::Reveal(const PickUpCollector& collector) {
    // A collector with 30 of 120 health looks up the band for 0.25. A maximum of zero counts as no
    // health instead of dividing by it.
    const float health = collector.MaxHealth() > 0.0f ? collector.Health() / collector.MaxHealth() : 0.0f;
    const auto& band = PickupDropChoice::BandFor(_dropSpawnConfig->MedkitDrop, health);
    engine::RandomGenerator& random = GetWorld().GetRandom();
    bool revealed = false;
    // Two draws are made: this one picks medkit or gun, a later one which of them. A medkit roll
    // on a spot without medkits does not fall back to a gun.
    if (PickupDropChoice::ChoosesMedkit(band, random.Range(0.0f, 1.0f))) {
        if (!_medkitObjects.empty()) {
            // With 3 medkits the index must be 0 to 2, so this relies on the integer Range leaving
            // out its upper bound.
            const int pick = random.Range(0, static_cast<int>(_medkitObjects.size()));
            _medkitObjects[static_cast<std::size_t>(pick)]->SetActive(true);
            revealed = true;
        }
    } else {
        revealed = RevealWeapon(collector);
    }
    // A spot that showed nothing stays armed for the next one to walk in.
    if (revealed) {
        _onCooldown = true;
        _isSpawned = true;
    }
    return revealed;
}

bool PickupSpawnPoint::RevealWeapon(const PickUpCollector& collector) {
    if (_weaponPoints.empty()) return false;
    for (std::size_t i = 0; i < _weaponPoints.size(); ++i) {
        const WeaponConfig& kind = *_weaponPoints[i].kind;
        // Candidate i describes weapon point i, so the index ChooseWeapon returns can be used on
        // _weaponPoints directly. Ammo is read anew since it changes between reveals.
        _candidates[i] = {.weight = _weaponPoints[i].weight,
                          .reserve = collector.GetProjectilesCount(kind),
                          .maxAmmo = collector.GetMaxAmmo(kind)};
    }
    const float r = GetWorld().GetRandom().Range(0.0f, 1.0f);
    _weaponPoints[PickupDropChoice::ChooseWeapon(_candidates, _weaponRoulette, r)].object->SetActive(true);
    return true;
}

}  // namespace game
