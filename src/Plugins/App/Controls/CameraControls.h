#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/UiElement.h"

#include <glm/vec2.hpp>

namespace game {

class InputHandler;

// Turns the camera by drags over `area`, a screen-wide element laid under the other controls so
// that touches meant for them never reach it: a horizontal drag turns the yaw, a vertical one the
// pitch, both by the pixels dragged times `sensitivity`.
class CameraControls : public engine::Behaviour, public engine::IDragHandler {
public:
    explicit CameraControls(engine::UiElement* area, glm::vec2 sensitivity = {1.0f, 1.0f});

    void OnDrag(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::UiElement* _area;
    engine::UiElement::Ref _areaRef;
    glm::vec2 _sensitivity;
    InputHandler* _inputHandler = nullptr;
};

}  // namespace game
