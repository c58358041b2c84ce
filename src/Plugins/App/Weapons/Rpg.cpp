/*
 * Holds each shot back for a fixed delay, then launches the due ones from Update, one per frame at
 * most, along the muzzle's line at launch rather than at the trigger pull.
 */
#include "Plugins/App/Weapons/Rpg.h"

#include "Plugins/App/Weapons/Bullet.h"
#include "Plugins/App/Weapons/ExplosiveProjectile.h"
#include "Plugins/App/Weapons/GunConfig.h"

#include "Engine/Core/Errors.h"

namespace game {

Rpg::Rpg(const Settings& settings, factories::Factory<Bullet>* rockets, float launchDelay)
    : Gun(settings), _rockets(rockets), _launchDelay(launchDelay) {
    if (_rockets == nullptr) throw engine::ArgumentNullException("rockets");
    _launches.reserve(8);
}

void Rpg::TryHitTarget(const glm::quat& extraRotation) {
    // The delay is the same for every launch, so appending keeps the earliest at the front and
    // Update need test no other.
    _launches.push_back({Now() + _launchDelay, extraRotation});
}

void Rpg::Update() {
    Gun::Update();
    if (_launches.empty() || _launches.front().time > Now()) return;
    // Copied, since the erase below invalidates references into the vector.
    const glm::quat extraRotation = _launches.front().extraRotation;
    _launches.erase(_launches.begin());
    LaunchRocket(extraRotation);
}

void Rpg::LaunchRocket(const glm::quat& extraRotation) {
    const glm::quat rotation = extraRotation * ShootFromRotation();
    const glm::vec3 direction = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    Bullet& rocket = *_rockets->Create(ShootFromPosition(), rotation);
    rocket.StartMovingAlong(direction * GunConfig().BulletSpeed());
    rocket.Config = &GunConfig();
    RaiseShot(ShootFromPosition(), direction);
    // A plain Bullet has no such fields and flies without them.
    if (auto* explosive = dynamic_cast<ExplosiveProjectile*>(&rocket)) {
        explosive->Damage = Damage();
        explosive->Owner = Owner();
    }
}

void Rpg::OnDisable() {
    _launches.clear();
}

}  // namespace game
