#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class Appearance;
class AppearanceConfig;
class IAppearanceHandler;

// On a person's animator object: shows the body variant of a look, gives the animator the look's
// controller and tells the voices.
class AppearanceSelector : public engine::Component {
public:
    // Shows the first variant showing config and hides every other one (a look no variant shows
    // hides them all); the controller and the handlers follow either way.
    void Select(const AppearanceConfig& config);

private:
    void Initialize();

    engine::Animator* _animator = nullptr;
    std::vector<IAppearanceHandler*> _handlers;
    std::vector<Appearance*> _appearances;
    bool _initialized = false;
};

}  // namespace game
