/*
 * Draws a shape on a person to show that he is to be killed or protected, and turns it to the
 * camera. The Set methods choose shape and colour through Show, which also makes it visible.
 * Visibility is held in the renderer's enabled flag alone, and the owner's death clears it.
 */
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"

#include "Plugins/App/Characters/IHittable.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace game {
namespace {

constexpr engine::Color kMarkerWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void MissionTargetMarker::Awake() {
    ValidationExtensions::Require(this, _renderer);
    ValidationExtensions::RequireInParent(this, _owner);
    _renderer->SetMaterial(engine::Material::Emissive);
    // Stays hidden until a mission asks for it.
    HideMarker();
}

void MissionTargetMarker::OnEnable() {
    // Subscribed on enable and dropped on disable, so repeated enabling does not pile up handlers.
    _onDied = _owner->Destroyed().Subscribe([this](IHittable&, const DangerArgs&) { HideMarker(); }, this);
}

void MissionTargetMarker::OnDisable() {
    _owner->Destroyed().Unsubscribe(_onDied);
}

void MissionTargetMarker::SetKill() {
    Show(true, kMarkerWhite);
}

void MissionTargetMarker::SetKillLeader() {
    Show(true, _leaderColor);
}

void MissionTargetMarker::SetProtect() {
    Show(false, kMarkerWhite);
}

void MissionTargetMarker::ShowMarker() {
    _renderer->SetEnabled(true);
}

void MissionTargetMarker::HideMarker() {
    _renderer->SetEnabled(false);
}

bool MissionTargetMarker::IsVisible() const {
    return _renderer->Enabled();
}

const engine::Color& MissionTargetMarker::Color() const {
    return _renderer->GetColor();
}

void MissionTargetMarker::Show(bool killIcon, const engine::Color& color) {
    // A diamond (a square on its corner) to kill, a ball to protect.
    _renderer->SetMesh(killIcon ? engine::MeshKind::Box : engine::MeshKind::Sphere);
    // The 45 degree turn goes into the renderer's offset, not the transform, so LateUpdate can
    // overwrite the transform's rotation and the diamond keeps its tilt.
    _renderer->SetOffset(glm::vec3(0.0f), engine::Euler(0.0f, 0.0f, killIcon ? 45.0f : 0.0f),
                         killIcon ? glm::vec3(0.4f, 0.4f, 0.06f) : glm::vec3(0.45f));
    _renderer->SetColor(color);
    ShowMarker();
}

void MissionTargetMarker::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || !IsVisible()) return;
    engine::Transform& transform = GetTransform();
    // Points from marker to camera: a marker at (0, 2, 0) and a camera at (0, 2, 10) give (0, 0,
    // 10).
    const glm::vec3 towardCamera = camera->GetTransform().Position() - transform.Position();
    transform.SetRotation(engine::LookRotation(towardCamera, engine::kUp, transform.Rotation()));
}

}  // namespace game
