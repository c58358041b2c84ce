#pragma once

#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace game {

// On the animated body: turns the walking and running clips' "Footstep" event into OnFootstep.
class FootstepEvent : public engine::Component, public engine::IAnimationEventReceiver {
public:
    explicit FootstepEvent(bool enabled = true) : _enabled(enabled) {}

    // (sender)
    engine::Event<FootstepEvent&> OnFootstep;

    void Footstep();
    void OnAnimationEvent(std::string_view eventName) override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    bool _enabled;
};

}  // namespace game
