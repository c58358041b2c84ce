#pragma once

#include "Plugins/App/Weapons/AimWeights/AimContext.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class CharacterArsenal;

// The aim point follows a target only while the player's switch is on; targets are still marked.
class AimCondition_AutoAimIsOn : public engine::Behaviour, public IAimCondition {
public:
    bool CanSearch(Player&) override { return true; }
    bool CanLook(Player& player) override;
};

// No target at all while the player sits in a car, in any seat.
class AimCondition_NotInVehicle : public engine::Behaviour, public IAimCondition {
public:
    bool CanSearch(Player& player) override { return IsOnFoot(player); }
    bool CanLook(Player& player) override { return IsOnFoot(player); }

private:
    static bool IsOnFoot(Player& player);
};

// The aim point follows a target only for a while after the player used a weapon.
class PlayerAttackTimer : public engine::Behaviour, public IAimCondition {
public:
    explicit PlayerAttackTimer(float duration = 5.0f) : _duration(duration) {}

    bool CanSearch(Player&) override { return true; }
    bool CanLook(Player&) override { return _remainingTime > 0.0f; }

protected:
    void Awake() override;
    // The weapons are all made by the first frame; from then on it listens while enabled, so a
    // revival's disable and enable keeps it working.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subscribe();

    float _duration;
    bool _started = false;
    CharacterArsenal* _arsenal = nullptr;
    float _remainingTime = 0.0f;
    std::vector<engine::SubscriptionId> _onWeaponUsed;
};

}  // namespace game
