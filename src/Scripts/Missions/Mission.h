#pragma once

#include "Plugins/FSA/CallbackList.h"
#include "Scripts/Missions/CleanUpStage.h"
#include "Scripts/Missions/IMission.h"

#include <string>
#include <vector>

namespace game {

class IMissionExtension;
class IMissionScene;
class MissionRewardConfig;

// What the designers set on every mission, whatever its kind.
struct MissionSettings {
    std::string name = "Mission";
    Hardness hardness = Hardness::Easy;
    // Goal texts of the status line, in order; at least one.
    std::vector<std::string> statusMissionGoals{"Do stuff"};
    // Noun after the progress count; empty shows no count.
    std::string statusTarget;
    bool timeLimit = false;
    float minutesToFinish = 0.0f;
};

// A mission's life: started by a progress handler, run every frame until the kind decides it
// succeeded or failed (or its time ran out), then the handler is told, the reward paid on success
// and what was spawned tidied up. Kinds derive from it; extensions are called after the kind at
// each point, in the order added.
class Mission : public IMission {
public:
    // No goal texts throw for "statusMissionGoals". Rewards and scene must outlive the mission.
    Mission(MissionSettings settings, const MissionRewardConfig& rewards, IMissionScene& scene);

    const std::string& Name() const { return _settings.name; }
    void AddExtension(IMissionExtension& extension) { _extensions.push_back(&extension); }
    void SetPosition(glm::vec3 position) { _position = position; }
    // The per-frame step while started: the kind, each extension, then the timer; what comes
    // after an end in the same frame is skipped.
    void Run(float deltaTime);

    bool IconIsHidden() const override { return _iconIsHidden; }
    bool IsStarted() const override { return _isStarted; }
    bool IsAvailable() const override { return _isAvailable; }
    void SetIsAvailable(bool available) override { _isAvailable = available; }
    glm::vec3 Position() const override { return _position; }
    void GetDisplayedDestinationPoints(std::vector<glm::vec3>& points) const override;
    void GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const override;
    void GetDisplayedProtectedPoints(std::vector<glm::vec3>& points) const override;
    Hardness Difficulty() const override { return _settings.hardness; }
    bool TimeLimit() const override { return _settings.timeLimit; }
    float RemainingTime() const override;
    // Null throws for "progressHandler"; a running mission ignores it.
    void StartMission(IMissionProgressHandler* progressHandler) override;
    int GetRewardScore() const override;
    int GetRewardMoney() const override;
    CallbackList<>& MissionPass() override { return _missionPass; }
    CallbackList<>& MissionFail() override { return _missionFail; }
    CallbackList<const std::string&>& CompletenessChange() override { return _completenessChange; }
    void ForceFail() override { OnFail(); }

    void HideIcon() { _iconIsHidden = true; }
    const std::string& StatusLine() const { return _statusLine; }
    int ProgressCount() const { return _progressCount; }
    virtual int ProgressRequired() const { return 0; }

protected:
    virtual bool ShouldShowMissionProgress() const { return !_settings.statusTarget.empty(); }
    virtual void OnInit() = 0;
    virtual void OnRunning(bool /*isPaused*/) {}
    // Both do nothing unless started.
    virtual void OnSuccess();
    virtual void OnFail();
    virtual bool CleanUpOn(CleanUpStage stage) const = 0;
    virtual void CleanUp(CleanUpStage /*stage*/) {}

    // Moves the status line to the next goal text; the last one stays.
    void OnCompletedMissionGoal();
    // Rebuilds the status line and raises CompletenessChange.
    void OnCompletenessChange();
    const std::string& GetMissionGoal() const;
    void SetProgressCount(int count) { _progressCount = count; }
    // True while the player is dead: kinds hold their reactions.
    bool IsPaused() const;
    IMissionScene& Scene() const { return _scene; }
    const std::vector<IMissionExtension*>& Extensions() const { return _extensions; }

private:
    void End(bool success);
    void PayReward();

    MissionSettings _settings;
    const MissionRewardConfig& _rewardConfig;
    IMissionScene& _scene;
    std::vector<IMissionExtension*> _extensions;
    std::string _statusLine;
    glm::vec3 _position{0.0f};
    IMissionProgressHandler* _progressHandler = nullptr;
    int _missionGoalIndex = 0;
    int _progressCount = 0;
    float _timer = 0.0f;
    bool _isStarted = false;
    bool _isAvailable = true;
    bool _iconIsHidden = false;
    CallbackList<> _missionPass;
    CallbackList<> _missionFail;
    CallbackList<const std::string&> _completenessChange;
};

}  // namespace game
