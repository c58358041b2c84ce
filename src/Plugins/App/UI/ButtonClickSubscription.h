#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/UiElement.h"

#include <functional>

namespace engine {
class Button;
}

namespace game {

// A component's hold on a button's clicks. The interface may be torn down before the scene's
// components are (at the end of the run), so letting go checks the button is still there.
class ButtonClickSubscription {
public:
    void Subscribe(engine::Button& button, std::function<void()> handler, const engine::Object* context);
    void Unsubscribe();

private:
    engine::UiElement::Ref _button;
    engine::SubscriptionId _id;
};

}  // namespace game
