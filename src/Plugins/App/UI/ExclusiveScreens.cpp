/*
 * Keeps a set of screens mutually exclusive by switching the others off on each change, beginning
 * with the start screen at Awake.
 */
#include "Plugins/App/UI/ExclusiveScreens.h"

#include "Plugins/App/UI/Screen.h"

#include "Engine/Core/Errors.h"

namespace game {

ExclusiveScreens::ExclusiveScreens(Screen* startScreen, std::vector<Screen*> screens)
    : _startScreen(startScreen), _screens(std::move(screens)) {
    if (startScreen == nullptr) throw engine::ArgumentNullException("startScreen");
    // Reads the member because the parameter has already been moved from; ShowExclusively
    // dereferences each entry unchecked.
    for (const Screen* screen : _screens)
        if (screen == nullptr) throw engine::ArgumentNullException("screens");
}

void ExclusiveScreens::Awake() {
    ShowExclusively(*_startScreen);
}

void ExclusiveScreens::ShowExclusively(Screen& screen) {
    for (Screen* other : _screens)
        if (other != &screen) other->SetActive(false);
    screen.SetActive(true);
}

}  // namespace game
