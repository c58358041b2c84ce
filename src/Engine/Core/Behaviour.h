#pragma once

#include "Engine/Core/Component.h"

namespace engine {

// A component that can be switched off on its own: disabled, it gets no enable or per-frame calls.
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabledSelf; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

protected:
    Behaviour() = default;
};

}  // namespace engine
