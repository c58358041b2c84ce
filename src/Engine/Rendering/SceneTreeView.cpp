/*
 * Walks the active scene from its root objects down through transform children, emitting one ImGui
 * tree row per object reached. Nothing is kept between calls except the caller's selection handle,
 * which a click overwrites. Components and children are gathered only under open nodes, so a
 * collapsed branch costs a single row.
 */
#include "Engine/Rendering/SceneTreeView.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

#include <imgui.h>

#include <vector>

namespace engine {
namespace {

void DrawObject(GameObject& object, Handle<GameObject>& selection) {
    const ImVec4 colour = object.ActiveInHierarchy() ? ImVec4(1, 1, 1, 1) : ImVec4(0.55f, 0.55f, 0.55f, 1);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    const ImGuiTreeNodeFlags flags =
        ImGuiTreeNodeFlags_OpenOnArrow | (selection.Get() == &object ? ImGuiTreeNodeFlags_Selected : 0);
    // The object's address serves as the ImGui id, so two objects with the same name still open
    // and close separately.
    const bool open =
        ImGui::TreeNodeEx(&object, flags, "%s  (layer %d)", object.Name().c_str(), object.Layer());
    // Popped before the early return below, so the colour stack stays balanced for closed nodes
    // too.
    ImGui::PopStyleColor();
    // IsItemClicked asks about the last item drawn, so this has to run before the component
    // bullets.
    if (ImGui::IsItemClicked()) selection = &object;
    if (!open) return;
    std::vector<Component*> components;
    object.GetComponents(components);
    for (Component* component : components) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        // A component that is not a Behaviour has no enabled flag and is listed as enabled.
        const bool enabled = behaviour == nullptr || behaviour->Enabled();
        ImGui::BulletText("%s%s", ShortTypeName(typeid(*component)).c_str(), enabled ? "" : " (disabled)");
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        DrawObject(transform.GetChild(i).GetGameObject(), selection);
    // ImGui wants this pop only when TreeNodeEx returned true, which the early return ensures.
    ImGui::TreePop();
}

}  // namespace

void DrawSceneTree(World& world, Handle<GameObject>& selection) {
    ImGui::Text("Objects %zu", world.ObjectCount());
    Scene& scene = world.Scenes().ActiveScene();
    std::vector<GameObject*> roots;
    scene.GetRootGameObjects(roots);
    if (ImGui::TreeNodeEx(&scene, ImGuiTreeNodeFlags_DefaultOpen, "Scene %s (%zu roots)",
                          scene.Name().c_str(), roots.size())) {
        for (GameObject* root : roots) DrawObject(*root, selection);
        ImGui::TreePop();
    }
}

}  // namespace engine
