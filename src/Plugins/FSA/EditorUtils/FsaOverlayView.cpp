/*
 * Draws the ImGui section for the selected object. Each visualizer under it is asked for a
 * diagram, and a Fire button goes back to the visualizer that described it. The rows come from the
 * diagram filled before the click, so a state change shows at the next draw.
 */
#include "Plugins/FSA/EditorUtils/FsaOverlayView.h"

#include "Engine/Core/GameObject.h"
#include "Plugins/FSA/EditorUtils/IFsaVisualizer.h"

#include <imgui.h>

#include <vector>

namespace game {
namespace {

const ImVec4 kCurrent(1.0f, 0.9f, 0.2f, 1.0f);
const ImVec4 kTerminal(1.0f, 0.35f, 0.3f, 1.0f);
const ImVec4 kState(0.45f, 0.65f, 1.0f, 1.0f);

// The ways out of the current state come with a button that fires their trigger.
void DrawDiagram(const FsaDiagram& diagram, IFsaVisualizer& visualizer) {
    ImGui::Text("%s%s", diagram.Machine.c_str(), diagram.IsRunning ? "" : " (not running)");
    for (const FsaDiagram::StateRow& state : diagram.States) {
        // Current wins over terminal: a terminal state that is also current gets the current
        // colour.
        const ImVec4 colour = state.IsCurrent ? kCurrent : state.IsTerminal ? kTerminal : kState;
        ImGui::TextColored(colour, "%s %s%s", state.IsCurrent ? "[*]" : "[ ]", state.Name.c_str(),
                           state.IsInitial ? "  <- initial" : "");
        for (const FsaDiagram::Transition& transition : state.Transitions) {
            ImGui::BulletText("%s -> %s", transition.Trigger.c_str(), transition.Target.c_str());
            if (!state.IsCurrent || !diagram.IsRunning) continue;
            ImGui::SameLine();
            // All buttons share the label "Fire", so the trigger name tells them apart for ImGui.
            ImGui::PushID(transition.Trigger.c_str());
            if (ImGui::SmallButton("Fire")) visualizer.FireTrigger(transition.Trigger);
            ImGui::PopID();
        }
    }
}

}  // namespace

void DrawStateMachines(engine::GameObject* selected) {
    if (selected == nullptr) {
        ImGui::TextUnformatted("Select an object in the scene tree.");
        return;
    }
    std::vector<IFsaVisualizer*> visualizers;
    selected->GetComponentsInChildren(visualizers);
    FsaDiagram diagram;
    int shown = 0;
    for (IFsaVisualizer* visualizer : visualizers) {
        if (!visualizer->Describe(diagram)) continue;
        // The first machine tests 0 and gets no separator but ID 1; the second tests 1, gets a
        // separator and ID 2. The ID keeps equal trigger names in two machines apart.
        if (shown++ > 0) ImGui::Separator();
        ImGui::PushID(shown);
        DrawDiagram(diagram, *visualizer);
        ImGui::PopID();
    }
    if (shown == 0) ImGui::Text("No visualised state machine under %s.", selected->Name().c_str());
}

}  // namespace game
