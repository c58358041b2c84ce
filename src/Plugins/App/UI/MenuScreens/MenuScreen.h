#pragma once

#include "Engine/Core/Component.h"

namespace engine {
class UiElement;
}

namespace game {

// A menu page shown and hidden as a whole (by its buttons).
class MenuScreen : public engine::Component {
public:
    explicit MenuScreen(engine::UiElement* screen);

    void Show();
    void Hide();
    bool IsShown() const;

private:
    engine::UiElement* _screen;
};

}  // namespace game
