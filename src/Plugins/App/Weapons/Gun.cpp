/*
 * Fires rounds from a clip by sphere cast and refills that clip from the arsenal's reserve. TryUse
 * spends a round and casts from the cached muzzle pose, or starts a reload when the clip is empty.
 * Update counts the reload down and FillClip moves the rounds at its end, so an interrupted reload
 * costs nothing. The arsenal must be found before the reserve is read.
 */
#include "Plugins/App/Weapons/Gun.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Characters/TeamExt.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace game {

Gun::Gun(const Settings& settings)
    : _config(settings.config),
      _shootFrom(settings.shootFrom),
      _castMask(settings.castMask),
      _hitRadius(settings.hitRadius) {
    if (_config == nullptr) throw engine::ArgumentNullException("config");
    if (_shootFrom == nullptr) throw engine::ArgumentNullException("shootFrom");
}

const WeaponConfig& Gun::Config() const {
    return *_config;
}

bool Gun::IsBusy() const {
    // A running reload counts as busy, on top of the base class's own reasons.
    return Weapon::IsBusy() || _remainingReloadTime.has_value();
}

int Gun::ClipSize() const {
    return _config->GetClipSize(Level());
}

int Gun::ProjectilesCount() const {
    return _arsenal->GetProjectilesCount(*_config);
}

void Gun::SetProjectilesCount(int count) {
    _arsenal->SetProjectilesCount(*_config, count, false);
}

void Gun::Awake() {
    Weapon::Awake();
    ValidationExtensions::RequireInParent(this, _owner);
    EnsureArsenal();
    CacheShootFromPose();
}

void Gun::EnsureArsenal() {
    // Both Awake and Initialize come through here, so the reserve is reachable whichever of them
    // runs first.
    if (_arsenal == nullptr) ValidationExtensions::RequireInParent(this, _arsenal);
}

void Gun::Initialize() {
    _remainingReloadTime.reset();
    Weapon::Initialize();
    // Rounds still in the clip are discarded, not returned to the reserve, and the clip is then
    // filled without a reload delay.
    _bulletsInClip = 0;
    EnsureArsenal();
    FillClip();
}

bool Gun::TryUse() {
    // An empty clip turns the attempt into a reload request; returning here also leaves the attack
    // time untouched.
    if (_bulletsInClip == 0) {
        Reload();
        return false;
    }
    SetLastAttackTime(Now());
    --_bulletsInClip;
    // The identity quaternion (w comes first) means a shot straight along the muzzle.
    TryHitTarget(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

void Gun::TryHitTarget(const glm::quat& extraRotation) {
    CastRay(extraRotation);
}

void Gun::CastRay(const glm::quat& extraRotation) {
    const glm::vec3 origin = _shootFromPosition;
    const glm::vec3 direction = (extraRotation * _shootFromRotation) * glm::vec3(0.0f, 0.0f, 1.0f);
    RaiseShot(origin, direction);
    engine::RaycastHit hit;
    // Trigger volumes are not in the way of a bullet.
    if (Physics().SphereCast(origin, _hitRadius, direction, hit, MaxCastDistance, _castMask, false)) {
        // Hit is raised for whatever the cast touches. A wall, or a target that CanAttack rejects,
        // takes no damage and falls through to Missed as well, so both events can follow one shot.
        _hit.Raise(*this, hit);
        IHittable* hittable = hit.rigidbody != nullptr ? hit.rigidbody->GetComponent<IHittable>() : nullptr;
        if (hittable != nullptr && TeamExt::CanAttack(*_owner, *hittable)) {
            // With a MaxDistance of 40, a target at 40 takes full damage and one at 60 takes half.
            const float falloff = hit.distance > MaxDistance() ? 0.5f : 1.0f;
            hittable->Hit(
                DangerArgs(SingleShotDamage() * falloff, DamageType::Gun, direction, _owner, _config));
            return;
        }
    }
    _missed.Raise(*this, origin, direction);
}

void Gun::Reload() {
    // A reload already running is not restarted, so repeated calls cannot prolong it.
    if (_bulletsInClip >= ClipSize() || ProjectilesCount() == 0 || _remainingReloadTime) return;
    // A coefficient of 0 still goes through the timer, and the reload finishes on the next Update.
    _remainingReloadTime = _config->ReloadDuration() * ReloadDurationCoefficient;
}

bool Gun::TryGetRemainingReloadTime(float& time) const {
    time = _remainingReloadTime.value_or(0.0f);
    return _remainingReloadTime.has_value();
}

void Gun::Update() {
    UpdateReload();
}

void Gun::UpdateReload() {
    if (!_remainingReloadTime) return;
    *_remainingReloadTime -= GetWorld().GetTime().DeltaTime();
    if (*_remainingReloadTime > 0.0f) return;
    _remainingReloadTime.reset();
    FillClip();
}

void Gun::FillClip() {
    const int reserve = ProjectilesCount();
    // With a clip size of 30, 12 rounds in the clip and 10 in reserve, 18 are wanted but 10 taken,
    // leaving 22 and 0. The lower bound of 0 stops a clip set above its size from giving rounds
    // back.
    const int taken = std::clamp(ClipSize() - _bulletsInClip, 0, reserve);
    _bulletsInClip += taken;
    SetProjectilesCount(reserve - taken);
}

void Gun::LateUpdate() {
    CacheShootFromPose();
}

void Gun::CacheShootFromPose() {
    _shootFromPosition = _shootFrom->Position();
    _shootFromRotation = _shootFrom->Rotation();
}

void Gun::OnUnequipped() {
    // The reload is abandoned, not paused; equipping again starts a new one only if the clip is
    // empty.
    _remainingReloadTime.reset();
}

void Gun::OnEquipped() {
    _remainingReloadTime.reset();
    CacheShootFromPose();
    if (_bulletsInClip == 0) Reload();
}

engine::PhysicsWorld& Gun::Physics() {
    if (_physics == nullptr) _physics = engine::PhysicsWorld::Find(GetWorld());
    if (_physics == nullptr)
        throw engine::InvalidOperationException("A gun needs its world's physics to shoot.");
    return *_physics;
}

}  // namespace game
