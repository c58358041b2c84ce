#pragma once

#include "Scripts/Missions/MissionActivationType.h"
#include "Scripts/Missions/MissionCooldownConfig.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class MissionPickerBase;

// The scene's one guard that only a single mission runs at a time: whoever starts a mission says
// so here, and the pickers close until it ends.
class MissionActivator final : public engine::Component {
public:
    explicit MissionActivator(MissionCooldownConfig cooldown = {}) : _missionCooldownConfig(cooldown) {}

    const MissionCooldownConfig& CooldownConfig() const { return _missionCooldownConfig; }
    bool MissionIsInProgress() const { return _missionIsInProgress; }
    // The pickers must outlive the activator or be removed first.
    std::vector<MissionPickerBase*>& MissionPickers() { return _missionPickers; }

    void OnStartedMission(MissionActivationType type);
    void OnEndedMission();

    engine::Event<MissionActivationType>& StartedMission() { return _startedMission; }
    engine::Event<>& EndedMission() { return _endedMission; }

private:
    MissionCooldownConfig _missionCooldownConfig;
    std::vector<MissionPickerBase*> _missionPickers;
    bool _missionIsInProgress = false;
    engine::Event<MissionActivationType> _startedMission;
    engine::Event<> _endedMission;
};

}  // namespace game
