/*
 * Hides a menu screen when a button is clicked; the screen is looked up among the parents in
 * Awake, so this component must sit below it, and clicks count only while it is enabled.
 */
#include "Plugins/App/UI/MenuScreens/ScreenHideButton.h"

#include "Plugins/App/UI/MenuScreens/MenuScreen.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Button.h"

namespace game {

ScreenHideButton::ScreenHideButton(engine::Button* button) : _button(button) {
    if (button == nullptr) throw engine::ArgumentNullException("button");
}

void ScreenHideButton::Awake() {
    ValidationExtensions::RequireInParent(this, _menuScreen);
}

void ScreenHideButton::OnEnable() {
    _onClicked.Subscribe(
        *_button, [this] { _menuScreen->Hide(); }, this);
}

void ScreenHideButton::OnDisable() {
    _onClicked.Unsubscribe();
}

}  // namespace game
