/*
 * Runs a mission whose targets are taken from a pool, watched for hits and deaths, and given back
 * at the end. OnInit spawns one target per spot and may promote one to high value; the event
 * handlers then count deaths and fail on wrong damage, while OnRunning drives reactions and
 * decides success by polling who is alive. The target list, the high-value index and the two kill
 * flags are shared by all of this. Subscriptions must be dropped through Release before a person
 * goes back to his pool.
 */
#include "Scripts/Missions/Kinds/KillingBase.h"

#include "Plugins/App/AI/ChooseBehaviour.h"
#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/Validation/ValidationExtensions.h"
#include "Scripts/Missions/IPoliceWatch.h"
#include "Scripts/Missions/Kinds/MissionPeople.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"
#include "Scripts/Missions/Kinds/ShootingToggle.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Util/Random.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

KillingBase::KillingBase(MissionSettings settings, const MissionRewardConfig& rewards, IMissionScene& scene,
                         const KillingDefinition& definition, std::vector<Spot> spots, Services services)
    : Mission(std::move(settings), rewards, scene),
      _definition(definition),
      _spots(std::move(spots)),
      _services(services) {
    // Tests the member, since the parameter has already been moved from.
    if (_spots.empty())
        throw engine::ArgumentException("A killing mission needs at least one active spot.", "spots");
    if (_services.player == nullptr) throw engine::ArgumentNullException("player");
    // Only the pool this mission type draws from has to be present; the other may be null.
    if ((_definition.type == MissionNpcType::Normal ? _services.pedestrians : _services.gangsters) == nullptr)
        throw engine::ArgumentNullException("pool");
}

const KillingTarget* KillingBase::HighValue() const {
    // Points into the target list, so it must not be kept past a clean-up or a success.
    return _highValue ? &_targets[*_highValue] : nullptr;
}

void KillingBase::OnInit() {
    // All targets are in the list before one is picked, so the index covers every spot.
    for (const Spot& spot : _spots) _targets.push_back(Spawn(spot));
    if (_definition.hasGuard) {
        // The record in the list itself, so its new machine is the one the frames drive.
        _highValue = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_targets.size())));
        KillingTarget& highValue = _targets[*_highValue];
        Dress(highValue, _definition.highValueAppearance, _definition.highValueBehaviour);
        highValue.marker->SetKill();
    }
    SetProgressCount(0);
    OnCompletenessChange();
}

// The handlers capture the mission and find the target by its person, so the record can be
// returned by value and moved about in the list.
KillingTarget KillingBase::Spawn(const Spot& spot) {
    const bool normal = _definition.type == MissionNpcType::Normal;
    KillingTarget target;
    target.spawn = MissionPeople::TakeFromPool(normal ? *_services.pedestrians : *_services.gangsters,
                                               spot.position, spot.rotation);
    target.person = target.spawn.Get();
    Character& character = target.GetCharacter();
    engine::GameObject& object = character.GetGameObject();
    // The marker is required, because later steps use it without a null check; the danger memory
    // and the machine may be missing.
    ValidationExtensions::RequireInChildren(&object, target.marker);
    if (_definition.disarm) {
        ShootingToggle* toggle = nullptr;
        ValidationExtensions::RequireInChildren(&object, toggle);
        toggle->Disable();
    }
    target.dangerMemory = object.GetComponentInChildren<DangerMemory>();
    // The machine already running is the default; Dress replaces it when the definition names a
    // behaviour.
    if (const auto* chooser = object.GetComponentInChildren<ChooseBehaviour>())
        target.fsa = chooser->ActiveFsa();
    MissionPeople::PlaceInDistrict(character, _services.district);
    target.onDied = character.Destroyed().Subscribe(
        [this](IHittable& sender, const DangerArgs& args) { OnTargetDeath(sender, args); });
    target.onWasHit =
        character.WasHit().Subscribe([this](IHittable&, const DangerArgs& args) { OnWasHit(args); });
    // With a guard the spot's leader flag is ignored, as the random high-value pick takes its
    // place.
    target.isLeader = !_definition.hasGuard && spot.leader;
    if (!_definition.hasGuard) {
        if (target.isLeader)
            target.marker->SetKillLeader();
        else
            target.marker->SetKill();
    } else {
        // Everyone starts unmarked when guarded; OnInit then shows the marker of the high-value
        // target alone.
        target.marker->HideMarker();
    }
    // Gangsters skip this and keep the look and behaviour they came with.
    if (normal) {
        const auto& others = _definition.otherNonLeaderAppearances;
        const AppearanceConfig* look = _definition.appearance;
        // Leaders, and everyone when there are no other looks, wear the definition's main
        // appearance.
        if (!target.isLeader && !others.empty())
            look =
                others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
        Dress(target, look, _definition.behaviour);
    }
    if (_definition.overrideTeam) character.OverrideTeam(_definition.overridingTeam);
    return target;
}

void KillingBase::Dress(KillingTarget& target, const AppearanceConfig* appearance,
                        const BehaviourType* behaviour) {
    if (appearance != nullptr) MissionPeople::SetAppearance(target.GetCharacter(), *appearance);
    // SetBehaviour returns the machine now in use, and it must replace the stored one or later
    // triggers would go to the old one. A null argument leaves that part of the person unchanged.
    if (behaviour != nullptr) target.fsa = &MissionPeople::SetBehaviour(target.GetCharacter(), *behaviour);
}

void KillingBase::OnRunning(bool isPaused) {
    if (isPaused) return;
    const glm::vec3 player = _services.player->GetTransform().Position();
    // Walks by index because the high-value target is known by its place in the list.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        KillingTarget& target = _targets[i];
        // The dead do not react.
        if (!target.IsAlive()) continue;
        const float distance = glm::distance(target.GetCharacter().GetTransform().Position(), player);
        if (distance > _definition.playerTargetDistanceThreshold) continue;
        // The high-value target is not made to attack; his guards are. Without a guard everyone in
        // range attacks.
        if (_definition.makeAggressive && (!_definition.hasGuard || _highValue != i))
            MissionPeople::ReactToPlayer(target.dangerMemory, target.fsa, *_services.player,
                                         _definition.targetShootTrigger);
        // This covers the high-value target too. With both flags set, the attack trigger fires
        // first and the run trigger after it.
        if (_definition.runAway)
            MissionPeople::ReactToPlayer(target.dangerMemory, target.fsa, *_services.player,
                                         _definition.targetRunTrigger);
    }
    if (_highValue) {
        // Guards still alive do not matter here. Success empties the target list, so nothing may
        // touch it afterwards.
        if (!_targets[*_highValue].IsAlive()) OnSuccess();
        return;
    }
    // Once true it stays true until clean-up, whether set by the last death or by OnKilledEnough
    // while targets still live.
    if (!_killedEnough)
        _killedEnough = std::none_of(_targets.begin(), _targets.end(),
                                     [](const KillingTarget& t) { return t.IsAlive(); });
    if (!_killedEnough) return;
    OnCompletenessChange();
    // The wait for the police can last many frames, and this flag advances the goal on the first
    // of them only.
    if (!_finishedKilling) {
        _finishedKilling = true;
        OnCompletedMissionGoal();
    }
    // With no police watch there is nothing to wait for.
    if (_definition.requirePoliceEscape && _services.police != nullptr && _services.police->AnyPoliceAlive())
        return;
    OnSuccess();
}

void KillingBase::OnWasHit(const DangerArgs& args) {
    if (!IsRequiredDamage(args)) OnFail();
}

void KillingBase::OnTargetDeath(IHittable& sender, const DangerArgs& args) {
    const auto found = std::find_if(_targets.begin(), _targets.end(), [&](const KillingTarget& t) {
        // Compared as IHittable pointers, so the address is matched as the event's sender sees it.
        return static_cast<IHittable*>(t.person) == &sender;
    });
    if (found == _targets.end()) return;
    // Released before the damage is judged, so the marker goes and the handlers are dropped even
    // when this death fails the mission.
    Release(*found);
    if (!IsRequiredDamage(args)) return OnFail();
    // The count feeds the status only; success is decided in OnRunning. With three targets, two
    // proper kills give 2 of 3.
    SetProgressCount(ProgressCount() + 1);
    OnCompletenessChange();
}

bool KillingBase::IsRequiredDamage(const DangerArgs& args) const {
    switch (_definition.killDamageType) {
        case KillDamageType::Any:
            return true;
        case KillDamageType::Weapon:
            return args.Weapon == _definition.weaponToKillWith;
        case KillDamageType::Car:
            return args.DamageType == DamageType::Car;
    }
    throw engine::ArgumentOutOfRangeException("killDamageType");
}

void KillingBase::OnSuccess() {
    // A repeated call after the mission has ended does nothing.
    if (!IsStarted()) return;
    Mission::OnSuccess();
    DespawnAll();
}

void KillingBase::CleanUp(CleanUpStage stage) {
    _killedEnough = false;
    _finishedKilling = false;
    switch (stage) {
        case CleanUpStage::Start:
            // Only what this mission still holds: people handed to others meanwhile stay theirs.
            DespawnAll();
            return;
        case CleanUpStage::Finish:
            // People stay in the scene and in the list, but no longer report to this mission; the
            // next Start gives them back.
            for (KillingTarget& target : _targets) Release(target);
            return;
    }
    throw engine::ArgumentOutOfRangeException("stage");
}

// May run twice for one target, at his death and again at clean-up, so the ids are blanked after
// the first time.
void KillingBase::Release(KillingTarget& target) {
    Character& character = target.GetCharacter();
    character.Destroyed().Unsubscribe(target.onDied);
    character.WasHit().Unsubscribe(target.onWasHit);
    target.onDied = {};
    target.onWasHit = {};
    target.marker->HideMarker();
}

void KillingBase::DespawnAll() {
    for (KillingTarget& target : _targets) {
        // Must come before giving him back, or his next user's hits and deaths would reach this
        // mission.
        Release(target);
        MissionPeople::GiveBack(target.spawn);
    }
    _targets.clear();
    // The index means nothing once the list is empty.
    _highValue.reset();
}

void KillingBase::GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const {
    Mission::GetDisplayedTargetPoints(points);
    if (!IsStarted()) return;
    for (const KillingTarget& target : _targets) {
        // Hidden markers keep guards off the map: a guarded mission with four people alive adds
        // one point.
        if (target.IsAlive() && target.TargetMarkerIsVisible())
            points.push_back(target.GetCharacter().GetTransform().Position());
    }
}

}  // namespace game
