/*
 * Switches a set of renderers on and off together with the component, setting the body's scale at
 * each enabling.
 */
#include "Plugins/App/Characters/Visuals/BodyVariant.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace game {

void BodyVariant::Add(engine::MeshRenderer& renderer) {
    _renderers.push_back(&renderer);
    // A shape added late takes the variant's present state.
    renderer.SetEnabled(_shown);
}

void BodyVariant::OnEnable() {
    _body->SetLocalScale(glm::vec3(_height));
    Show(true);
}

void BodyVariant::OnDisable() {
    Show(false);
}

void BodyVariant::Show(bool shown) {
    _shown = shown;
    for (engine::MeshRenderer* renderer : _renderers) renderer->SetEnabled(shown);
}

}  // namespace game
