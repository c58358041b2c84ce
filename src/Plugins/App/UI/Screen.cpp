/*
 * Forwards a screen's visibility to its root element, which holds the state; a null root is
 * refused at construction.
 */
#include "Plugins/App/UI/Screen.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/UiElement.h"

namespace game {

Screen::Screen(engine::UiElement* root) : _root(root) {
    if (root == nullptr) throw engine::ArgumentNullException("root");
}

bool Screen::IsActive() const {
    return _root->ActiveSelf();
}

void Screen::SetActive(bool active) {
    _root->SetActive(active);
}

}  // namespace game
