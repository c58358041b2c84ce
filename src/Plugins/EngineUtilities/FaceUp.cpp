#include "Plugins/EngineUtilities/FaceUp.h"

#include "Engine/Core/Transform.h"

namespace game {

// Facing up has no up vector to keep: the transform takes the shortest arc from +Z.
void FaceUp::Update() {
    GetTransform().SetForward(glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace game
