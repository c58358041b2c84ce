#pragma once

#include "Engine/Core/Behaviour.h"

#include <vector>

namespace game {

class Screen;

// Screens of which one shows at a time; the start screen from creation on.
class ExclusiveScreens : public engine::Behaviour {
public:
    ExclusiveScreens(Screen* startScreen, std::vector<Screen*> screens);

    // Hides every other screen of the set, then shows this one.
    void ShowExclusively(Screen& screen);

protected:
    void Awake() override;

private:
    Screen* _startScreen;
    std::vector<Screen*> _screens;
};

}  // namespace game
