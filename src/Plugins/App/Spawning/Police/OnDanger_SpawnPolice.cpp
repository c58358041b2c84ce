/*
 * Listens for danger on the event bus and has the spawner send police in answer. Both kinds of
 * event end in TrySummon, which asks for a first wave; the targeted kind first notes an officer's
 * death, which starts the cool-down and the reinforcement timer. Update runs that timer down. The
 * summands found among the children decide which spawn points are used first.
 */
#include "Plugins/App/Spawning/Police/OnDanger_SpawnPolice.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Spawning/Police/Comparison/PointComparisonSummands.h"
#include "Plugins/Validation/SceneCache.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace game {

OnDanger_SpawnPolice::OnDanger_SpawnPolice(DangerEventBus* eventBus, Settings settings)
    : _eventBus(eventBus), _settings(settings) {
    if (_eventBus == nullptr) throw engine::ArgumentNullException("eventBus");
}

void OnDanger_SpawnPolice::Awake() {
    ValidationExtensions::Require(this, _spawner);
    SceneCache::RequireAnywhereCached(this, _player);
    GetGameObject().GetComponentsInChildren(_summands);
    // Equal ratings give 1 both ways round, never 0. The spawner tests only for a negative result,
    // so it takes such points as level, which std::sort needs.
    _comparison = [this](const engine::Transform& a, const engine::Transform& b) {
        return Rate(a.Position()) < Rate(b.Position()) ? -1 : 1;
    };
}

void OnDanger_SpawnPolice::OnEnable() {
    _onDanger = _eventBus->Danger().Subscribe([this](const DangerArgs& args) { TrySummon(args); }, this);
    _onTargetDanger = _eventBus->TargetedDanger().Subscribe(
        [this](ITarget& target, const DangerArgs& args) { OnTargetDanger(target, args); }, this);
}

void OnDanger_SpawnPolice::OnDisable() {
    _eventBus->Danger().Unsubscribe(_onDanger);
    _eventBus->TargetedDanger().Unsubscribe(_onTargetDanger);
}

float OnDanger_SpawnPolice::Rate(glm::vec3 point) const {
    float sum = 0.0f;
    for (const IPointComparisonSummand* summand : _summands) sum += summand->GetValueOf(point);
    return sum;
}

bool OnDanger_SpawnPolice::AnyPoliceAlive() const {
    return _spawner->AnyPoliceAlive();
}

// Checks neither the cool-down nor whether police are alive, unlike TrySummon; the caller decides
// that.
void OnDanger_SpawnPolice::SpawnMore() {
    _spawner->SpawnPolice(_settings.extraCount, _comparison);
}

std::optional<float> OnDanger_SpawnPolice::CooldownLeft() const {
    if (!_lastDeathTime) return std::nullopt;
    const float left =
        static_cast<float>(*_lastDeathTime + _settings.cooldown - GetWorld().GetTime().TimeSinceStart());
    return left > 0.0f ? std::optional<float>(left) : std::nullopt;
}

void OnDanger_SpawnPolice::OnTargetDanger(ITarget& target, const DangerArgs& args) {
    // The hit that has just killed an officer; it reaches the untargeted handler as well.
    if (target.GetTeam() == Team::Police && !target.IsActive()) {
        // A second death does not restart a running timer but does renew the cool-down. With 30
        // seconds for both, deaths at 100 and 110 bring the reinforcement at about 130 and end the
        // cool-down at 140.
        if (!_remainingTime) _remainingTime = _settings.timerDuration;
        _lastDeathTime = GetWorld().GetTime().TimeSinceStart();
    }
    // Comes after the death time is set, so a killing hit already meets the cool-down it has just
    // started.
    TrySummon(args);
}

void OnDanger_SpawnPolice::TrySummon(const DangerArgs& args) {
    if (CooldownLeft()) return;
    ITarget* source = nullptr;
    // The character is cast to ITarget so that the same base pointer is compared on both sides.
    if (!args.TryGetDangerSource(source) || source != static_cast<ITarget*>(&_player->GetCharacter())) return;
    if ((static_cast<std::int32_t>(args.DamageType) & static_cast<std::int32_t>(_settings.damageType)) == 0)
        return;
    if (AnyPoliceAlive()) return;
    _spawner->SpawnPolice(_settings.initialCount, _comparison);
}

void OnDanger_SpawnPolice::Update() {
    if (!_remainingTime) return;
    *_remainingTime -= GetWorld().GetTime().DeltaTime();
    if (*_remainingTime > 0.0f) return;
    // Cleared whether or not anyone is sent, so that the next death can start a new timer.
    _remainingTime.reset();
    if (AnyPoliceAlive()) SpawnMore();
}

}  // namespace game
