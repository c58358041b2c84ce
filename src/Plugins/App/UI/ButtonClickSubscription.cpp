/*
 * Keeps at most one click subscription: Subscribe drops the earlier one first, and Unsubscribe
 * clears the reference, so a second call, or one after the button is gone, does nothing.
 */
#include "Plugins/App/UI/ButtonClickSubscription.h"

#include "Engine/UI/Button.h"

namespace game {

void ButtonClickSubscription::Subscribe(engine::Button& button, std::function<void()> handler,
                                        const engine::Object* context) {
    Unsubscribe();
    _button = button.MakeRef();
    _id = button.Clicked().Subscribe(std::move(handler), context);
}

void ButtonClickSubscription::Unsubscribe() {
    if (auto* button = static_cast<engine::Button*>(_button.Get())) button->Clicked().Unsubscribe(_id);
    _button = {};
}

}  // namespace game
