#pragma once

#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/Kinds/KillingTarget.h"
#include "Scripts/Missions/Mission.h"

#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <vector>

namespace game {

class AppearanceConfig;
class BehaviourType;
class DangerArgs;
class IHittable;
class IPoliceWatch;
class District;

namespace spawning {
class CharacterPool;
}

// A mission to kill the people it places: one from a pool at each spot, marked (only the
// high-value one when guarded), succeeding once all are dead, the high-value one is dead, or an
// extension says enough, and, when asked, once no police officer is alive. A hit or kill with the
// wrong kind of damage fails it.
class KillingBase final : public Mission {
public:
    struct Spot {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool leader = false;
    };
    struct Services {
        spawning::CharacterPool* gangsters = nullptr;
        spawning::CharacterPool* pedestrians = nullptr;
        Character* player = nullptr;
        // Null without police: nothing to escape from.
        const IPoliceWatch* police = nullptr;
        // Where the placed people walk.
        District* district = nullptr;
    };

    // An empty spot list, or a guard without spots, throws: there would be no target to pick.
    KillingBase(MissionSettings settings, const MissionRewardConfig& rewards, IMissionScene& scene,
                const KillingDefinition& definition, std::vector<Spot> spots, Services services);

    int ProgressRequired() const override { return static_cast<int>(_targets.size()); }
    const std::vector<KillingTarget>& Targets() const { return _targets; }
    // The high-value target while guarded; null otherwise.
    const KillingTarget* HighValue() const;
    // Lets the mission succeed on its next running frame (police permitting).
    void OnKilledEnough() { _killedEnough = true; }
    void AdvanceGoal() { OnCompletedMissionGoal(); }
    Character& Player() const { return *_services.player; }
    void GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const override;

protected:
    void OnInit() override;
    void OnRunning(bool isPaused) override;
    void OnSuccess() override;
    bool CleanUpOn(CleanUpStage) const override { return true; }
    void CleanUp(CleanUpStage stage) override;

private:
    KillingTarget Spawn(const Spot& spot);
    void Dress(KillingTarget& target, const AppearanceConfig* appearance, const BehaviourType* behaviour);
    void OnWasHit(const DangerArgs& args);
    void OnTargetDeath(IHittable& sender, const DangerArgs& args);
    bool IsRequiredDamage(const DangerArgs& args) const;
    void Release(KillingTarget& target);
    void DespawnAll();

    const KillingDefinition& _definition;
    std::vector<Spot> _spots;
    Services _services;
    std::vector<KillingTarget> _targets;
    std::optional<std::size_t> _highValue;
    bool _killedEnough = false;
    bool _finishedKilling = false;
};

}  // namespace game
