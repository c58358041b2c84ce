/*
 * Sets the in-progress flag, then hides or shows the pickers, and raises the event last, so that
 * its listeners find both already changed.
 */
#include "Scripts/Missions/MissionActivator.h"

#include "Scripts/Missions/MissionPickerBase.h"

namespace game {

void MissionActivator::OnStartedMission(MissionActivationType type) {
    _missionIsInProgress = true;
    for (MissionPickerBase* picker : _missionPickers) picker->Hide();
    _startedMission.Raise(type);
}

void MissionActivator::OnEndedMission() {
    _missionIsInProgress = false;
    for (MissionPickerBase* picker : _missionPickers) {
        if (!picker->IsLocked()) picker->Show();
    }
    _endedMission.Raise();
}

}  // namespace game
