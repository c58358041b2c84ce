/*
 * Sets the rigid body's centre of mass once, in Awake, on the body required beside it.
 */
#include "Plugins/EngineUtilities/CenterOfMass.h"

#include "Engine/Physics/Rigidbody.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void CenterOfMass::Awake() {
    engine::Rigidbody* body = nullptr;
    ValidationExtensions::Require(this, body);
    body->SetCenterOfMass(_position);
}

}  // namespace game
