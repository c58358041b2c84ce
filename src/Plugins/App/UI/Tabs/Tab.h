#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/UI/ButtonClickSubscription.h"

namespace engine {
class Button;
class Image;
class UiElement;
}  // namespace engine

namespace game {

class TabManager;

// One tab of a tab bar: chosen, its page shows and the tab is drawn bright; otherwise the page
// hides and a dimming overlay lies over the tab. A click chooses it.
class Tab : public engine::Behaviour {
public:
    Tab(engine::UiElement* object, engine::Image* overlay, engine::Button* image);

    void Refresh(bool chosen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::UiElement* _object;
    engine::Image* _overlay;
    engine::Button* _image;
    TabManager* _manager = nullptr;
    ButtonClickSubscription _onClicked;
};

}  // namespace game
