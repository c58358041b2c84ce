#pragma once

#include "Scripts/Missions/IMissionExtension.h"
#include "Scripts/Missions/IMissionProgressHandler.h"
#include "Scripts/Missions/IMissionScene.h"
#include "Scripts/Missions/Mission.h"

#include <string>
#include <vector>

// One ordered log that a mission's handler, scene, kind and extensions all write to, so a test
// reads the order of a start or an end off it.
struct MissionLog {
    std::vector<std::string> lines;

    void Add(std::string line) { lines.push_back(std::move(line)); }
};

class LoggingHandler final : public game::IMissionProgressHandler {
public:
    explicit LoggingHandler(MissionLog& log) : _log(log) {}
    void EndMission(bool success) override { _log.Add(success ? "EndMission(true)" : "EndMission(false)"); }

private:
    MissionLog& _log;
};

class LoggingScene final : public game::IMissionScene {
public:
    explicit LoggingScene(MissionLog& log) : _log(log) {}

    // Read again at each call, so a test can kill the player or freeze the rewards between two
    // frames.
    bool playerAlive = true;
    bool frozen = false;

    bool PlayerIsAlive() const override { return playerAlive; }
    bool RewardsAreFrozen() const override { return frozen; }
    // Cast to int so that the line reads "AddScore 300" without the six decimals to_string gives a
    // float.
    void AddScore(float score) override { _log.Add("AddScore " + std::to_string(static_cast<int>(score))); }
    void Earn(std::int64_t money) override { _log.Add("Earn " + std::to_string(money)); }

private:
    MissionLog& _log;
};

class LoggingExtension final : public game::IMissionExtension {
public:
    LoggingExtension(MissionLog& log, std::string name) : _log(log), _name(std::move(name)) {}

    void OnInit() override { _log.Add(_name + ".OnInit"); }
    void OnRunning(bool isPaused) override {
        _log.Add(_name + (isPaused ? ".OnRunning(paused)" : ".OnRunning"));
    }
    void CleanUp(game::CleanUpStage stage) override {
        _log.Add(_name + (stage == game::CleanUpStage::Start ? ".CleanUp(Start)" : ".CleanUp(Finish)"));
    }
    void OnSuccess() override { _log.Add(_name + ".OnSuccess"); }
    void OnFail() override { _log.Add(_name + ".OnFail"); }
    void GetDisplayedDestinationPoints(std::vector<glm::vec3>&) const override {}
    void GetDisplayedTargetPoints(std::vector<glm::vec3>& points) const override {
        // A fixed point, appended without clearing, so two extensions leave two entries in the
        // list.
        points.push_back({1, 2, 3});
    }
    void GetDisplayedProtectedPoints(std::vector<glm::vec3>&) const override {}

private:
    MissionLog& _log;
    std::string _name;
};

// A kind that logs its hooks and whose test decides when it ends.
class LoggingMission final : public game::Mission {
public:
    LoggingMission(game::MissionSettings settings, const game::MissionRewardConfig& rewards,
                   LoggingScene& scene, MissionLog& log)
        : Mission(std::move(settings), rewards, scene), _log(log) {
        // The subscriptions capture this, so the mission has to stay at the address where it was
        // built.
        CompletenessChange().Subscribe(
            [this](const std::string& line) { _log.Add("CompletenessChange " + line); });
        MissionPass().Subscribe([this] { _log.Add("MissionPass"); });
        MissionFail().Subscribe([this] { _log.Add("MissionFail"); });
    }

    // Gates only this kind's own CleanUp, at both stages; the extensions clean up regardless.
    bool cleanUpOn = true;
    bool succeedWhileRunning = false;
    int required = 0;

    // This and the next three methods open protected steps of the base class to the tests, which
    // decide when a goal or the mission is completed.
    void Succeed() { OnSuccess(); }
    void Fail() { OnFail(); }
    void NextGoal() { OnCompletedMissionGoal(); }
    void Progress(int count) {
        // The count is stored before the change is announced, so listeners get a status line that
        // already contains it.
        SetProgressCount(count);
        OnCompletenessChange();
    }
    int ProgressRequired() const override { return required; }

protected:
    void OnInit() override { _log.Add("OnInit"); }
    void OnRunning(bool isPaused) override {
        _log.Add(isPaused ? "OnRunning(paused)" : "OnRunning");
        // Comes after the log line, so "OnRunning" stands before the lines of the end it causes.
        if (succeedWhileRunning) OnSuccess();
    }
    bool CleanUpOn(game::CleanUpStage) const override { return cleanUpOn; }
    void CleanUp(game::CleanUpStage stage) override {
        _log.Add(stage == game::CleanUpStage::Start ? "CleanUp(Start)" : "CleanUp(Finish)");
    }

private:
    MissionLog& _log;
};
