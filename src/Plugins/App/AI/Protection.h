#pragma once

#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Component.h"

namespace game {

// The protective pose (hands up, cowering): set while the automaton is in its protection state.
class Protection : public engine::Component, public IInitializable {
public:
    bool IsActive = false;

    void Initialize() override { IsActive = false; }
};

}  // namespace game
