/*
 * Switches one interface element on and off as a page; no flag is kept, so IsShown reads the
 * element's own active state.
 */
#include "Plugins/App/UI/MenuScreens/MenuScreen.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/UiElement.h"

namespace game {

MenuScreen::MenuScreen(engine::UiElement* screen) : _screen(screen) {
    if (screen == nullptr) throw engine::ArgumentNullException("screen");
}

void MenuScreen::Show() {
    _screen->SetActive(true);
}

void MenuScreen::Hide() {
    _screen->SetActive(false);
}

bool MenuScreen::IsShown() const {
    return _screen->ActiveSelf();
}

}  // namespace game
