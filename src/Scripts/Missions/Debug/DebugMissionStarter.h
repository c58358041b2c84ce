#pragma once

#include "Scripts/Missions/IMissionProgressHandler.h"

#include "Engine/Core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class MissionActivator;
class MissionRunner;

// Stands in for the mission pickers until they exist: starts a placed mission by id through the
// activator, as a picker would, and remembers how the last one ended. With an id given when made
// it can start one on its first frame (the --mission option).
class DebugMissionStarter final : public engine::Component, public IMissionProgressHandler {
public:
    enum class Result { None, Running, Passed, Failed };
    // "none", "running", "passed", "failed".
    static const char* ResultName(Result result);

    // The mission to start on the first frame; empty starts none.
    void StartOnFirstFrame(std::string id) { _startId = std::move(id); }

    // False when another mission runs or no mission has that id.
    bool Start(const std::string& id);
    void EndMission(bool success) override;

    const std::vector<MissionRunner*>& Missions() const { return _missions; }
    // The mission started last, if any.
    MissionRunner* Current() const { return _current; }
    Result LastResult() const { return _result; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string _startId;
    MissionActivator* _activator = nullptr;
    std::vector<MissionRunner*> _missions;
    MissionRunner* _current = nullptr;
    Result _result = Result::None;
};

}  // namespace game
