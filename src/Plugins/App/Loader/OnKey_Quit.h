#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

// Escape in the menu ends the program: the way out once a session is over.
class OnKey_Quit : public engine::Behaviour {
protected:
    void Update() override;
};

}  // namespace game
