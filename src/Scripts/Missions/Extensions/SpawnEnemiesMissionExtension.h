#pragma once

#include "Plugins/App/Spawning/Spawnables/SpawnedHandle.h"
#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/Kinds/KillingBase.h"

#include <vector>

namespace game {

class AppearanceConfig;
class BehaviourType;
class DangerMemory;
class EasyFsa;

namespace spawning {
class CharacterPool;
}

// Extra hostile people at a mission's start, one at each spot, who attack the player when he is
// near. They vanish when the mission succeeds and are left where they are when it fails, until
// the next start takes them back.
class SpawnEnemiesMissionExtension final : public IMissionExtension {
public:
    using Settings = SpawnEnemiesSettings;
    struct EnemyData {
        Character* person = nullptr;
        spawning::SpawnedHandle<Character> spawn;
        DangerMemory* dangerMemory = nullptr;
        EasyFsa* fsa = nullptr;

        bool IsAlive() const;
    };

    // No appearance or no behaviour throws; the pool, player and district must outlive it.
    SpawnEnemiesMissionExtension(Settings settings, std::vector<KillingBase::Spot> spots,
                                 spawning::CharacterPool& pool, Character& player, District* district);

    const std::vector<EnemyData>& Enemies() const { return _enemies; }

    void OnInit() override;
    void OnRunning(bool isPaused) override;
    void CleanUp(CleanUpStage stage) override;
    void OnSuccess() override { DespawnAll(); }
    void OnFail() override {}
    void GetDisplayedDestinationPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedTargetPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedProtectedPoints(std::vector<glm::vec3>&) const override {}

private:
    void DespawnAll();

    Settings _settings;
    std::vector<KillingBase::Spot> _spots;
    spawning::CharacterPool& _pool;
    Character& _player;
    District* _district;
    std::vector<EnemyData> _enemies;
};

}  // namespace game
