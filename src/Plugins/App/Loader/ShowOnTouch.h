#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/UiElement.h"

namespace engine {
class Canvas;
class Input;
class UiSystem;
}  // namespace engine

namespace game {

// Keeps the touch controls out of the way of keys, mouse and gamepad until a finger touches the
// screen. They appear before that touch is routed, so it presses what it lands on; walking with the
// keys or a stick while no finger is down puts them away again.
class ShowOnTouch : public engine::Behaviour {
public:
    explicit ShowOnTouch(engine::Canvas& canvas);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    static bool AnyFingerDown(const engine::Input& input);

    engine::UiElement::Ref _canvas;
    engine::UiSystem* _ui = nullptr;
    engine::SubscriptionId _subscription;
};

}  // namespace game
