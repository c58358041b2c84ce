/*
 * Polls a killing mission's targets on each unpaused frame and reports when enough of them are
 * dead. Living leaders hold everything up; after them comes the optional distance check, and then
 * the mission is told. The targets must already exist when OnInit runs, since it hides the markers
 * of those who are not leaders.
 */
#include "Scripts/Missions/Extensions/EnoughKillingMissionExtension.h"

#include "Plugins/App/Characters/Character.h"
#include "Scripts/Missions/Kinds/KillingBase.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"

#include "Engine/Core/Transform.h"

#include <algorithm>

namespace game {

void EnoughKillingMissionExtension::OnInit() {
    if (!_settings.hideIndicatorsForNonLeaders) return;
    for (const KillingTarget& target : _killingMission.Targets()) {
        if (!target.isLeader) target.marker->HideMarker();
    }
}

void EnoughKillingMissionExtension::OnRunning(bool isPaused) {
    if (isPaused) return;
    const auto& targets = _killingMission.Targets();
    if (std::any_of(targets.begin(), targets.end(),
                    [](const KillingTarget& t) { return t.isLeader && t.IsAlive(); }))
        return;
    if (_settings.requireDistance) {
        if (!_advancedMissionGoal) {
            // The flag limits AdvanceGoal to one call per run, however many frames the escape
            // takes. Without the distance requirement the goal is not advanced here.
            _advancedMissionGoal = true;
            if (_settings.shouldAdvanceMissionGoal) _killingMission.AdvanceGoal();
        }
        if (!EveryLivingTargetIsFarEnough()) return;
    }
    _killingMission.OnKilledEnough();
}

bool EnoughKillingMissionExtension::EveryLivingTargetIsFarEnough() const {
    const glm::vec3 player = _killingMission.Player().GetTransform().Position();
    // Squared to compare without a root: with 10 m the limit is 100, and a target 6 m east and 8 m
    // north gives 36 + 64 = 100, which is just far enough.
    const float escape = _settings.escapeDistance * _settings.escapeDistance;
    // Across the ground only: a target on a roof above is no closer.
    return std::all_of(_killingMission.Targets().begin(), _killingMission.Targets().end(),
                       [&](const KillingTarget& t) {
                           // The dead don't hold the player back; with nobody left alive the check
                           // passes wherever he stands.
                           if (!t.IsAlive()) return true;
                           const glm::vec3 at = t.GetCharacter().GetTransform().Position();
                           const float dx = at.x - player.x;
                           const float dz = at.z - player.z;
                           return dx * dx + dz * dz >= escape;
                       });
}

}  // namespace game
