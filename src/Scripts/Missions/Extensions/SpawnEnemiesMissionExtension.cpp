/*
 * Puts extra people from a pool at fixed spots when a mission starts and sets them on the player
 * once he comes close. OnInit fills the enemy list, OnRunning walks it each unpaused frame, and
 * DespawnAll hands everyone back and empties it. OnInit only appends, so the Start clean-up has to
 * run before it on a restart.
 */
#include "Scripts/Missions/Extensions/SpawnEnemiesMissionExtension.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/Characters/Character.h"
#include "Scripts/Missions/Kinds/MissionPeople.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Util/Random.h"

#include <glm/geometric.hpp>

namespace game {

bool SpawnEnemiesMissionExtension::EnemyData::IsAlive() const {
    return person != nullptr && person->IsAlive();
}

SpawnEnemiesMissionExtension::SpawnEnemiesMissionExtension(Settings settings,
                                                           std::vector<KillingBase::Spot> spots,
                                                           spawning::CharacterPool& pool, Character& player,
                                                           District* district)
    : _settings(std::move(settings)),
      _spots(std::move(spots)),
      _pool(pool),
      _player(player),
      _district(district) {
    // Checked here because OnInit picks from the appearances and dereferences the behaviour
    // without looking again.
    if (_settings.appearances.empty())
        throw engine::ArgumentException("Extra enemies need at least one appearance.", "appearances");
    if (_settings.behaviour == nullptr) throw engine::ArgumentNullException("behaviour");
}

void SpawnEnemiesMissionExtension::OnInit() {
    for (const KillingBase::Spot& spot : _spots) {
        EnemyData enemy;
        enemy.spawn = MissionPeople::TakeFromPool(_pool, spot.position, spot.rotation);
        enemy.person = enemy.spawn.Get();
        Character& character = *enemy.person;
        // A marker is optional here; these people are no targets, so one that is found gets
        // hidden.
        if (auto* marker = character.GetGameObject().GetComponentInChildren<MissionTargetMarker>())
            marker->HideMarker();
        MissionPeople::PlaceInDistrict(character, _district);
        enemy.dangerMemory = character.GetGameObject().GetComponentInChildren<DangerMemory>();
        // The result indexes the vector, so the upper bound must be exclusive: three appearances
        // give 0, 1 or 2.
        const auto look = engine::Random::Range(0, static_cast<int>(_settings.appearances.size()));
        MissionPeople::SetAppearance(character, *_settings.appearances[static_cast<std::size_t>(look)]);
        enemy.fsa = &MissionPeople::SetBehaviour(character, *_settings.behaviour);
        if (_settings.overrideTeam) character.OverrideTeam(_settings.overridingTeam);
        _enemies.push_back(enemy);
    }
}

void SpawnEnemiesMissionExtension::OnRunning(bool isPaused) {
    if (isPaused || !_settings.makeAggressive) return;
    const glm::vec3 player = _player.GetTransform().Position();
    for (EnemyData& enemy : _enemies) {
        if (!enemy.IsAlive()) continue;
        // Someone exactly at the aggro distance still reacts. The trigger is fired again on each
        // running frame he stays within it.
        if (glm::distance(enemy.person->GetTransform().Position(), player) > _settings.aggroDistance)
            continue;
        MissionPeople::ReactToPlayer(enemy.dangerMemory, enemy.fsa, _player, _settings.targetShootTrigger);
    }
}

void SpawnEnemiesMissionExtension::CleanUp(CleanUpStage stage) {
    switch (stage) {
        case CleanUpStage::Start:
            return DespawnAll();
        // The list is kept, so the next Start can still give these people back.
        case CleanUpStage::Finish:
            return;
    }
    throw engine::ArgumentOutOfRangeException("stage");
}

void SpawnEnemiesMissionExtension::DespawnAll() {
    // Clearing afterwards makes a second call do nothing.
    for (const EnemyData& enemy : _enemies) MissionPeople::GiveBack(enemy.spawn);
    _enemies.clear();
}

}  // namespace game
