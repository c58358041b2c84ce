/*
 * Turns a mesh renderer on for a set time and off again once Update has counted that time down.
 */
#include "Plugins/App/Weapons/Visuals/Flash.h"

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace game {

void Flash::Awake() {
    ValidationExtensions::Require(this, _renderer);
    _renderer->SetEnabled(false);
}

void Flash::Show(float seconds) {
    _remaining = seconds;
    _renderer->SetEnabled(true);
}

void Flash::Update() {
    if (_remaining <= 0.0f) return;
    _remaining -= GetWorld().GetTime().DeltaTime();
    // Reached only until the time crosses zero: 0.05 s at 0.02 s frames ends on the third.
    if (_remaining <= 0.0f) _renderer->SetEnabled(false);
}

}  // namespace game
