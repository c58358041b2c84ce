#pragma once

#include "Plugins/App/Weapons/Hand.h"
#include "Plugins/App/Weapons/Weapon.h"

#include <glm/vec2.hpp>

#include <optional>

namespace game {

// The unarmed weapon. A punch picks a hand at random and keeps the fists active for the cooldown
// plus a use delay; the hand triggers hurt during the damage window, a part of the cooldown.
class Fists final : public Weapon {
public:
    using FistsHitEvent = engine::Event<Fists&>;

    struct Settings {
        const WeaponConfig* config = nullptr;
        // Start and end of the window, as fractions of the cooldown.
        glm::vec2 damageWindow{0.0f, 1.0f};
        // Extra time a punch keeps the fists active beyond the cooldown.
        float useDelay = 0.5f;
    };

    explicit Fists(const Settings& settings);

    const WeaponConfig& Config() const override { return *_config; }
    ITarget* Owner() const override { return _owner; }
    int TotalProjectilesCount() const override { return 0; }
    bool CanBeUsed() const override;

    bool AreActive() const { return _remainingTime.has_value(); }
    bool CanDealDamage() const;
    game::Hand Hand() const { return _hand; }

    // A hand trigger connected.
    FistsHitEvent& Hit() { return _hit; }
    void RaiseHit() { _hit.Raise(*this); }

protected:
    void OnUsed() override;
    void Awake() override;
    void Update() override;

private:
    const WeaponConfig* _config;
    glm::vec2 _damageWindow;
    float _useDelay;
    game::Hand _hand = game::Hand::Right;
    ITarget* _owner = nullptr;
    std::optional<float> _remainingTime;
    FistsHitEvent _hit;
};

}  // namespace game
