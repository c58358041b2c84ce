/*
 * Carries one mission from start to end. StartMission arms the timer, cleans up, raises the first
 * status line and initialises the kind and then its extensions; Run steps them in the same order
 * each frame until a success, a failure or the clock leads to End. The _isStarted flag guards the
 * whole cycle: a step may end the mission, so the flag is checked again before the next one. End
 * clears it first, then tells the handler, pays, raises pass or fail and cleans up.
 */
#include "Scripts/Missions/Mission.h"

#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/IMissionProgressHandler.h"
#include "Scripts/Missions/IMissionScene.h"
#include "Scripts/Missions/MissionRewardConfig.h"
#include "Scripts/Missions/MissionUtils.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

#include <algorithm>

namespace game {

Mission::Mission(MissionSettings settings, const MissionRewardConfig& rewards, IMissionScene& scene)
    : _settings(std::move(settings)), _rewardConfig(rewards), _scene(scene) {
    // The goal index is taken modulo their number.
    if (_settings.statusMissionGoals.empty())
        throw engine::ArgumentException("A mission needs at least one goal text.", "statusMissionGoals");
}

void Mission::StartMission(IMissionProgressHandler* progressHandler) {
    if (progressHandler == nullptr) throw engine::ArgumentNullException("progressHandler");
    if (_isStarted) return;
    _progressHandler = progressHandler;
    _isStarted = true;
    // Run subtracts the frame time from this, so minutes become seconds: 1.5 minutes give 90.
    // Without a limit the old value stays, and RemainingTime reports 0 instead.
    if (_settings.timeLimit) _timer = _settings.minutesToFinish * 60.0f;
    if (CleanUpOn(CleanUpStage::Start)) CleanUp(CleanUpStage::Start);
    for (IMissionExtension* extension : _extensions) extension->CleanUp(CleanUpStage::Start);
    // Comes before OnInit, so listeners have a goal text before the kind or an extension can
    // change it.
    OnCompletenessChange();
    OnInit();
    for (IMissionExtension* extension : _extensions) {
        // The kind's OnInit or an earlier extension may already have ended the mission; a later
        // extension must not set itself up after its finish calls.
        if (!_isStarted) return;
        extension->OnInit();
    }
}

void Mission::Run(float deltaTime) {
    if (!_isStarted) return;
    OnRunning(IsPaused());
    // An end inside a step leaves the rest of the frame to the next run.
    for (IMissionExtension* extension : _extensions) {
        if (!_isStarted) return;
        extension->OnRunning(IsPaused());
    }
    if (!_isStarted || !_settings.timeLimit) return;
    // The clock runs on while the player is dead.
    _timer -= deltaTime;
    // Strictly below zero, so a timer at exactly 0 lasts until the next frame that takes time off
    // it.
    if (_timer < 0.0f) OnFail();
}

float Mission::RemainingTime() const {
    return _settings.timeLimit && _isStarted ? _timer : 0.0f;
}

int Mission::GetRewardScore() const {
    return _rewardConfig.GetScoreForMission(_settings.hardness);
}

int Mission::GetRewardMoney() const {
    return _rewardConfig.GetMoneyForMission(_settings.hardness);
}

void Mission::GetDisplayedDestinationPoints(std::vector<glm::vec3>& points) const {
    for (const IMissionExtension* extension : _extensions) extension->GetDisplayedDestinationPoints(points);
}

void Mission::GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const {
    for (const IMissionExtension* extension : _extensions) extension->GetDisplayedTargetPoints(points);
}

void Mission::GetDisplayedProtectedPoints(std::vector<glm::vec3>& points) const {
    for (const IMissionExtension* extension : _extensions) extension->GetDisplayedProtectedPoints(points);
}

void Mission::OnSuccess() {
    End(true);
}

void Mission::OnFail() {
    End(false);
}

void Mission::End(bool success) {
    if (!_isStarted) return;
    // Cleared before anything else is called, so an OnSuccess or OnFail coming from the handler or
    // a listener returns at the check above instead of paying twice.
    _isStarted = false;
    if (_progressHandler != nullptr) _progressHandler->EndMission(success);
    if (success) PayReward();
    (success ? _missionPass : _missionFail).Raise();
    for (IMissionExtension* extension : _extensions) {
        if (success)
            extension->OnSuccess();
        else
            extension->OnFail();
    }
    if (CleanUpOn(CleanUpStage::Finish)) CleanUp(CleanUpStage::Finish);
    for (IMissionExtension* extension : _extensions) extension->CleanUp(CleanUpStage::Finish);
}

void Mission::PayReward() {
    // Frozen counters refuse payment; the rest of the end must still run, or spawned people keep
    // their endless despawn distance.
    if (_scene.RewardsAreFrozen()) {
        engine::log::Warning(_settings.name,
                             "The counters are frozen: the reward of {} score and {} money is forfeited.",
                             GetRewardScore(), GetRewardMoney());
        return;
    }
    _scene.AddScore(static_cast<float>(GetRewardScore()));
    _scene.Earn(GetRewardMoney());
}

void Mission::OnCompletedMissionGoal() {
    const int last = static_cast<int>(_settings.statusMissionGoals.size()) - 1;
    // With three goals the index goes 0, 1, 2 and then stays at 2.
    _missionGoalIndex = std::clamp(_missionGoalIndex + 1, 0, last);
    OnCompletenessChange();
}

void Mission::OnCompletenessChange() {
    _statusLine.clear();
    _statusLine += MissionUtils::GoalPrefix;
    _statusLine += GetMissionGoal();
    // Goal "Find them", count 2 of 5 and target "people" read "- Find them 2/5 people"; without
    // progress the line ends after the goal.
    if (ShouldShowMissionProgress()) {
        _statusLine += ' ';
        _statusLine += std::to_string(_progressCount);
        _statusLine += '/';
        _statusLine += std::to_string(ProgressRequired());
        _statusLine += ' ';
        _statusLine += _settings.statusTarget;
    }
    _completenessChange.Raise(_statusLine);
}

const std::string& Mission::GetMissionGoal() const {
    const auto count = _settings.statusMissionGoals.size();
    return _settings.statusMissionGoals[static_cast<std::size_t>(_missionGoalIndex) % count];
}

bool Mission::IsPaused() const {
    return !_scene.PlayerIsAlive();
}

}  // namespace game
