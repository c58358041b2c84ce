#pragma once

#include "Plugins/App/AI/Vehicles/Overrides/ITargetOverride.h"

#include "Engine/Core/Component.h"

namespace game {

class DangerMemory;
class EasyFsa;
class EasyState;

// A target that counts only while the machine is in the state this sits under.
class StateTargetOverride : public engine::Component, public ITargetOverride {
public:
    bool TryGetTarget(glm::vec3& position) override;

protected:
    void Awake() override;
    virtual bool TryGetTargetWhenInState(glm::vec3& position) = 0;

private:
    EasyFsa* _fsa = nullptr;
    EasyState* _state = nullptr;
};

// In its state, the driver heads for his live aggressor by road.
class DangerStateTargetOverride final : public StateTargetOverride {
public:
    bool FollowsCarPaths() const override { return true; }

protected:
    void Awake() override;
    bool TryGetTargetWhenInState(glm::vec3& position) override;

private:
    DangerMemory* _dangerMemory = nullptr;
};

}  // namespace game
