#pragma once

#include "Plugins/App/Weapons/Weapon.h"

#include "Engine/Core/Event.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace engine {
class PhysicsWorld;
class Transform;
}  // namespace engine

namespace game {

class CharacterArsenal;
class GunConfig;

// A hitscan firearm: each round sweeps a small sphere from the muzzle. A target past the kind's
// range takes half damage out to MaxCastDistance. Rounds come from the clip; the clip is filled
// from the arsenal's reserve by a timed reload.
class Gun : public Weapon {
public:
    using RayEvent = engine::Event<Gun&, const glm::vec3& /*origin*/, const glm::vec3& /*direction*/>;
    using CastHitEvent = engine::Event<Gun&, const engine::RaycastHit&>;

    static constexpr float MaxCastDistance = 100.0f;

    struct Settings {
        const GunConfig* config = nullptr;
        // Muzzle; its forward axis is the firing direction.
        engine::Transform* shootFrom = nullptr;
        std::uint32_t castMask = engine::Physics::kAllLayers;
        float hitRadius = 0.25f;
    };

    explicit Gun(const Settings& settings);

    const WeaponConfig& Config() const override;
    const game::GunConfig& GunConfig() const { return *_config; }
    ITarget* Owner() const override { return _owner; }
    engine::Transform& ShootFrom() const { return *_shootFrom; }

    bool IsBusy() const override;
    int TotalProjectilesCount() const override { return ProjectilesCount() + _bulletsInClip; }
    virtual float SingleShotDamage() const { return Damage(); }

    int ClipSize() const;
    int BulletsInClip() const { return _bulletsInClip; }
    void SetBulletsInClip(int count) { _bulletsInClip = count; }
    // The arsenal's reserve of this kind.
    int ProjectilesCount() const;
    void SetProjectilesCount(int count);

    void Reload();
    bool TryGetRemainingReloadTime(float& time) const;
    void AbortReload() { _remainingReloadTime.reset(); }
    // Multiplies the reload duration (debug commands set 0 or 1).
    float ReloadDurationCoefficient = 1.0f;

    // The muzzle pose all firing uses: taken after each frame's animation, and when the gun is
    // created or equipped, so a gun drawn and fired in one frame fires from the hand.
    const glm::vec3& ShootFromPosition() const { return _shootFromPosition; }
    const glm::quat& ShootFromRotation() const { return _shootFromRotation; }

    void Initialize() override;
    void OnUnequipped() override;
    void OnEquipped() override;

    RayEvent& Shot() { return _shot; }
    RayEvent& Missed() { return _missed; }
    CastHitEvent& Hit() { return _hit; }

protected:
    bool TryUse() override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // One ray (or launch) with extraRotation composed on the left of the muzzle rotation.
    virtual void TryHitTarget(const glm::quat& extraRotation);
    // The cast every ray makes; raises Shot, then Hit and the damage or Missed.
    void CastRay(const glm::quat& extraRotation);
    void RaiseShot(const glm::vec3& origin, const glm::vec3& direction) {
        _shot.Raise(*this, origin, direction);
    }

private:
    void CacheShootFromPose();
    void UpdateReload();
    void FillClip();
    void EnsureArsenal();
    engine::PhysicsWorld& Physics();

    const game::GunConfig* _config;
    engine::Transform* _shootFrom;
    std::uint32_t _castMask;
    float _hitRadius;
    CharacterArsenal* _arsenal = nullptr;
    ITarget* _owner = nullptr;
    engine::PhysicsWorld* _physics = nullptr;
    std::optional<float> _remainingReloadTime;
    int _bulletsInClip = 0;
    glm::vec3 _shootFromPosition{0.0f};
    glm::quat _shootFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    RayEvent _shot;
    RayEvent _missed;
    CastHitEvent _hit;
};

}  // namespace game
