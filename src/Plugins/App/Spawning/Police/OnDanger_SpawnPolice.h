#pragma once

#include "Plugins/App/Characters/DamageType.h"
#include "Plugins/App/Spawning/Police/PoliceSpawner.h"
#include "Scripts/Missions/IPoliceWatch.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace game {

class DangerArgs;
class DangerEventBus;
class IPointComparisonSummand;
class ITarget;

// Danger the player causes, of the kinds in the mask, summons a wave of police when no officer is
// alive. A killed officer brings one more unit after the timer if the police are still about, and
// holds off new waves for the cool-down. Missions ask it whether the police are still about.
class OnDanger_SpawnPolice : public engine::Behaviour, public IPoliceWatch {
public:
    struct Settings {
        DamageType damageType = DamageType::Gun;  // a mask of the kinds that summon
        int initialCount = 4;
        int extraCount = 1;
        float timerDuration = 30.0f;
        float cooldown = 30.0f;
    };

    OnDanger_SpawnPolice(DangerEventBus* eventBus, Settings settings);

    bool AnyPoliceAlive() const override;
    void SpawnMore();
    // Seconds until the reinforcement, while one is due.
    std::optional<float> RemainingTime() const { return _remainingTime; }
    // Seconds until waves may come again after an officer's death, while they may not.
    std::optional<float> CooldownLeft() const;
    // The sum of the summands at a point: lower is used first.
    float Rate(glm::vec3 point) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnTargetDanger(ITarget& target, const DangerArgs& args);
    void TrySummon(const DangerArgs& args);

    DangerEventBus* _eventBus;
    Settings _settings;
    engine::SubscriptionId _onDanger;
    engine::SubscriptionId _onTargetDanger;
    PoliceSpawner* _spawner = nullptr;
    Player* _player = nullptr;
    std::optional<float> _remainingTime;
    std::optional<double> _lastDeathTime;
    PoliceSpawner::PointComparison _comparison;
    std::vector<IPointComparisonSummand*> _summands;
};

}  // namespace game
