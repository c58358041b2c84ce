#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Rendering/Color.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class IHittable;

// The sign floating over a mission's person: a diamond to kill (red for a leader), a ball to
// protect. It turns to face the camera every frame and hides when its owner dies. Needs a mesh
// renderer on its object and a hittable above it.
class MissionTargetMarker final : public engine::Component {
public:
    explicit MissionTargetMarker(engine::Color leaderColor = {1.0f, 0.0f, 0.0f, 1.0f})
        : _leaderColor(leaderColor) {}

    void SetKill();
    void SetKillLeader();
    void SetProtect();
    void ShowMarker();
    void HideMarker();
    bool IsVisible() const;
    const engine::Color& Color() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Show(bool killIcon, const engine::Color& color);

    engine::Color _leaderColor;
    engine::MeshRenderer* _renderer = nullptr;
    IHittable* _owner = nullptr;
    engine::SubscriptionId _onDied{};
};

}  // namespace game
