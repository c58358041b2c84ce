/*
 * Hands a click on the tab to its manager, which answers by calling Refresh on the tabs it holds.
 * The tab keeps no chosen flag of its own, so its look changes only through Refresh.
 */
#include "Plugins/App/UI/Tabs/Tab.h"

#include "Plugins/App/UI/Tabs/TabManager.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Button.h"

namespace game {

Tab::Tab(engine::UiElement* object, engine::Image* overlay, engine::Button* image)
    : _object(object), _overlay(overlay), _image(image) {
    if (object == nullptr) throw engine::ArgumentNullException("object");
    if (overlay == nullptr) throw engine::ArgumentNullException("overlay");
    if (image == nullptr) throw engine::ArgumentNullException("image");
}

void Tab::Awake() {
    ValidationExtensions::RequireInParent(this, _manager);
}

void Tab::OnEnable() {
    _onClicked.Subscribe(
        *_image, [this] { _manager->Choose(this); }, this);
}

void Tab::OnDisable() {
    _onClicked.Unsubscribe();
}

void Tab::Refresh(bool chosen) {
    _object->SetActive(chosen);
    _overlay->SetEnabled(!chosen);
    // The zero vector clears alpha too, so the image of an unchosen tab is transparent and not
    // black.
    _image->SetColor(chosen ? glm::vec4(1.0f) : glm::vec4(0.0f));
}

}  // namespace game
