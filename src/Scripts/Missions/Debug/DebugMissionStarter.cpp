/*
 * Starts placed missions by id, one at a time, and keeps the outcome of the last one. Awake
 * gathers the runners that a start searches; the activator is told first, then the mission starts
 * with this object as its progress handler. When the mission calls EndMission back, the result is
 * stored and the activator is released for the next start.
 */
#include "Scripts/Missions/Debug/DebugMissionStarter.h"

#include "Plugins/Validation/ValidationExtensions.h"
#include "Scripts/Missions/Mission.h"
#include "Scripts/Missions/MissionActivator.h"
#include "Scripts/Missions/MissionRunner.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace game {

const char* DebugMissionStarter::ResultName(Result result) {
    switch (result) {
        case Result::None:
            return "none";
        case Result::Running:
            return "running";
        case Result::Passed:
            return "passed";
        case Result::Failed:
            return "failed";
    }
    throw engine::ArgumentOutOfRangeException("result");
}

void DebugMissionStarter::Awake() {
    ValidationExtensions::RequireAnywhere(this, _activator);
    GetWorld().FindObjectsOfType(_missions);
}

void DebugMissionStarter::Start() {
    if (!_startId.empty() && !Start(_startId))
        throw engine::ArgumentException("No mission '" + _startId + "' can start.", "mission");
}

bool DebugMissionStarter::Start(const std::string& id) {
    if (_activator->MissionIsInProgress()) return false;
    for (MissionRunner* runner : _missions) {
        if (runner->Id() != id) continue;
        _current = runner;
        // Set before StartMission, so a result reported from inside that call would not be
        // overwritten with Running.
        _result = Result::Running;
        _activator->OnStartedMission(MissionActivationType::Mission);
        runner->GetMission().StartMission(this);
        return true;
    }
    return false;
}

void DebugMissionStarter::EndMission(bool success) {
    _result = success ? Result::Passed : Result::Failed;
    _activator->OnEndedMission();
}

}  // namespace game
