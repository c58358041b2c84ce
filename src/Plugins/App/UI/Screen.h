#pragma once

#include "Engine/Core/Component.h"

namespace engine {
class UiElement;
}

namespace game {

// One whole screen of the interface (the play screen, the in-car screen, a menu page): shown and
// hidden as a piece.
class Screen : public engine::Component {
public:
    explicit Screen(engine::UiElement* root);

    bool IsActive() const;
    void SetActive(bool active);
    engine::UiElement& Root() const { return *_root; }

private:
    engine::UiElement* _root;
};

}  // namespace game
