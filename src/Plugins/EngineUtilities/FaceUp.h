#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

// Keeps its object facing straight up whatever its parent does (ground markers, shadows).
class FaceUp : public engine::Behaviour {
protected:
    void Update() override;
};

}  // namespace game
