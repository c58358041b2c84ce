#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace engine {
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

// One body variant of a person. Its shapes ride on the shared skeleton's bones, so they are not
// its children: it shows them while its object is active and hides them otherwise, and gives the
// body its height.
class BodyVariant : public engine::Component {
public:
    BodyVariant(engine::Transform& body, float height) : _body(&body), _height(height) {}

    void Add(engine::MeshRenderer& renderer);
    const std::vector<engine::MeshRenderer*>& Renderers() const { return _renderers; }
    bool IsShown() const { return _shown; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool shown);

    engine::Transform* _body;
    float _height;
    std::vector<engine::MeshRenderer*> _renderers;
    bool _shown = false;
};

}  // namespace game
