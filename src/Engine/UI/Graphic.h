#pragma once

#include "Engine/UI/UiElement.h"

#include <glm/vec4.hpp>

namespace engine {

// An element that draws: a colour (multiplied by the tree's alpha) and whether
// it takes pointer hits. A disabled graphic neither draws nor is hit, but its
// children still are.
class Graphic : public UiElement {
public:
    using UiElement::UiElement;

    glm::vec4 Color() const { return _color; }
    void SetColor(glm::vec4 color) { _color = color; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    bool IsRaycastTarget() const override { return _enabled && _raycastTarget; }

protected:
    // The colour to draw with: own colour, tint and the tree's alpha.
    glm::vec4 DrawColor() const;
    // Widgets darken or fade their graphic while pressed or disabled.
    glm::vec4 _tint{1.0f};

private:
    glm::vec4 _color{1.0f};
    bool _enabled = true;
    bool _raycastTarget = true;
};

}  // namespace engine
