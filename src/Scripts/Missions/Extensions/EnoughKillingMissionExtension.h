#pragma once

#include "Scripts/Missions/Content/MissionDefinition.h"
#include "Scripts/Missions/IMissionExtension.h"

namespace game {

class KillingBase;

// Ends a killing mission early: once its leaders are dead (at once when it has none) and, when
// asked, the player is the escape distance from every living target, it tells the mission enough
// were killed, and the mission succeeds on its next frame (police permitting).
class EnoughKillingMissionExtension final : public IMissionExtension {
public:
    using Settings = EnoughKillingSettings;

    // The mission must outlive the extension.
    EnoughKillingMissionExtension(KillingBase& killingMission, Settings settings)
        : _killingMission(killingMission), _settings(settings) {}

    void OnInit() override;
    void OnRunning(bool isPaused) override;
    void CleanUp(CleanUpStage) override { _advancedMissionGoal = false; }
    void OnSuccess() override {}
    void OnFail() override {}
    void GetDisplayedDestinationPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedTargetPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedProtectedPoints(std::vector<glm::vec3>&) const override {}

private:
    bool EveryLivingTargetIsFarEnough() const;

    KillingBase& _killingMission;
    Settings _settings;
    bool _advancedMissionGoal = false;
};

}  // namespace game
