#pragma once

#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// A car door: its leaves swing about their parent's vertical by a fraction of the full swing.
// Opened and Closed fire on crossing the closed threshold (the engine sound listens).
class Door : public engine::Behaviour, public IInitializable {
public:
    struct Settings {
        float openExtraAngle = 50.0f;   // degrees of a fully open door
        float closedThreshold = 0.01f;  // at or below: closed
    };

    explicit Door(std::vector<engine::Transform*> transforms) : Door(std::move(transforms), Settings()) {}
    Door(std::vector<engine::Transform*> transforms, const Settings& settings)
        : _settings(settings), _transforms(std::move(transforms)) {}

    engine::Event<>& Opened() { return _opened; }
    engine::Event<>& Closed() { return _closed; }

    void SetOpen(float value);
    float GetOpen() const { return _value; }

    void Initialize() override { SetOpen(0.0f); }

protected:
    void Awake() override;
    void OnEnable() override { SetOpen(0.0f); }

private:
    Settings _settings;
    std::vector<engine::Transform*> _transforms;
    std::vector<glm::quat> _closedRotations;
    float _value = 0.0f;
    engine::Event<> _opened;
    engine::Event<> _closed;
};

}  // namespace game
