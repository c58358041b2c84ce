/*
 * Draws the mission list and the current mission's state straight from the live objects, keeping
 * nothing between frames. The buttons act at once: one fails the running mission, the others start
 * a mission through the starter.
 */
#include "Scripts/Missions/Debug/MissionOverlayView.h"

#include "Scripts/Missions/Debug/DebugMissionStarter.h"
#include "Scripts/Missions/Hardness.h"
#include "Scripts/Missions/Mission.h"
#include "Scripts/Missions/MissionRunner.h"

#include "Engine/Core/World.h"

#include <imgui.h>

namespace game {

void DrawMissions(engine::World& world) {
    DebugMissionStarter* starter = world.FindObjectOfType<DebugMissionStarter>();
    if (starter == nullptr) return ImGui::TextUnformatted("No missions in this scene.");
    if (MissionRunner* current = starter->Current()) {
        const Mission& mission = current->GetMission();
        ImGui::Text("%s: %s", mission.Name().c_str(), DebugMissionStarter::ResultName(starter->LastResult()));
        // The starter keeps its last mission after it ends, so the line above still shows passed
        // or failed while this part disappears.
        if (mission.IsStarted()) {
            ImGui::TextUnformatted(mission.StatusLine().c_str());
            if (mission.TimeLimit()) ImGui::Text("%.0f s left", static_cast<double>(mission.RemainingTime()));
            if (ImGui::SmallButton("Fail it")) current->GetMission().ForceFail();
        }
        ImGui::Separator();
    }
    for (MissionRunner* runner : starter->Missions()) {
        const Mission& mission = runner->GetMission();
        // ImGui derives a button's identity from its label, and each row's is "Start"; the
        // runner's address keeps the rows apart.
        ImGui::PushID(runner);
        ImGui::Text("%s  %s  %d score, %d money", mission.Name().c_str(),
                    HardnessExt::GetText(mission.Difficulty()).c_str(), mission.GetRewardScore(),
                    mission.GetRewardMoney());
        ImGui::SameLine();
        // The returned false is dropped: a click while another mission runs changes nothing.
        if (ImGui::SmallButton("Start")) starter->Start(runner->Id());
        ImGui::PopID();
    }
}

}  // namespace game
