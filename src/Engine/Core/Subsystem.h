#pragma once

#include <string_view>

namespace engine {

class Scene;

// Physics, navigation, animation, audio and rendering plug into the frame through these hooks,
// called in the order the subsystems were added. All optional.
class ISubsystem {
public:
    virtual ~ISubsystem() = default;

    virtual std::string_view SubsystemName() const { return "Subsystem"; }

    // Before anything else in the frame (input and network polling).
    virtual void OnBeginFrame() {}
    // After the per-step hooks of one physics step (simulate, then report contacts).
    virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
    // Once a frame after its physics steps (also when it had none), before the updates.
    virtual void OnFixedStepsDone() {}
    // After the per-frame hooks (navigation agents).
    virtual void OnUpdate(float /*deltaTime*/) {}
    // Animators, after tasks and before the late hooks.
    virtual void OnAnimate(float /*deltaTime*/) {}
    // Last in the frame; never called headless.
    virtual void OnRender() {}
    virtual void OnSceneLoaded(Scene&) {}
    // After the scene's objects got their disable and destroy hooks, before they are freed.
    virtual void OnSceneUnloaded(Scene&) {}
};

}  // namespace engine
