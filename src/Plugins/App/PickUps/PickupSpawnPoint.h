#pragma once

#include "Plugins/App/PickUps/PickupDropChoice.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct DropSpawnConfig;
class PickUpCollector;
class PickupTrigger;
class WeaponConfig;

// A pickup spot: hidden under it lie a pickup per weapon kind and one or more medkits. A collector
// walking into its volume has one of them shown, chosen by what he needs most: the lower his
// health, the likelier a medkit, otherwise a gun he is short of. The spot stays quiet until what
// it showed is taken and its cooldown has run out.
class PickupSpawnPoint final : public engine::Behaviour {
public:
    static constexpr float kDefaultLocalCooldown = 10.0f;

    // Without setLocalCooldown the spot re-arms after the config's CooldownTime.
    explicit PickupSpawnPoint(const DropSpawnConfig* dropSpawnConfig, bool setLocalCooldown = true,
                              float localCooldown = kDefaultLocalCooldown);

    // Shows a medkit or a gun for the collector, as walking in does; false when the spot had
    // nothing of the kind the roll chose (it stays armed then).
    bool Reveal(const PickUpCollector& collector);

    bool IsArmed() const { return !_onCooldown && !_isSpawned; }
    float LocalCooldown() const { return _localCooldown; }
    const std::vector<PickupTrigger*>& PickupTriggers() const { return _pickupTriggers; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    struct WeaponPoint {
        const WeaponConfig* kind = nullptr;
        float weight = 0.0f;
        engine::GameObject* object = nullptr;
    };

    bool RevealWeapon(const PickUpCollector& collector);
    void OnPickedUp();

    const DropSpawnConfig* _dropSpawnConfig;
    bool _setLocalCooldown;
    float _localCooldown;
    std::vector<PickupTrigger*> _pickupTriggers;
    std::vector<engine::SubscriptionId> _onPickedUp;
    // In the order they lie under the spot; several medkits may share a config.
    std::vector<WeaponPoint> _weaponPoints;
    std::vector<engine::GameObject*> _medkitObjects;
    // Scratch space of the reveal, sized when created.
    std::vector<PickupDropChoice::WeaponCandidate> _candidates;
    std::vector<std::size_t> _weaponRoulette;
    float _cooldownTimer = 0.0f;
    bool _onCooldown = false;
    bool _isSpawned = false;
};

}  // namespace game
