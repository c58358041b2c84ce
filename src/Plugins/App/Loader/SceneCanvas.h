#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/UiElement.h"

namespace engine {
class Canvas;
}

namespace game {

// Canvases belong to the interface, not to a scene: this one goes with its object, unless the
// interface goes first.
class SceneCanvas : public engine::Behaviour {
public:
    explicit SceneCanvas(engine::Canvas& canvas);

protected:
    void OnDestroy() override;

private:
    engine::UiElement::Ref _canvas;
};

}  // namespace game
