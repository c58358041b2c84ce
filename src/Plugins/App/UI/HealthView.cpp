/*
 * Mirrors the character's health into the fill of an image: Awake finds the character, OnEnable
 * subscribes to its health event, and Refresh recomputes the fill from the current values.
 */
#include "Plugins/App/UI/HealthView.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Image.h"

namespace game {

HealthView::HealthView(engine::Image* image) : _image(image) {
    if (image == nullptr) throw engine::ArgumentNullException("image");
}

void HealthView::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _character = &player->GetCharacter();
}

void HealthView::OnEnable() {
    _onHealthChanged = _character->HealthChanged().Subscribe([this](Character&) { Refresh(); }, this);
    // Picks up health changes missed while disabled.
    Refresh();
}

void HealthView::OnDisable() {
    _character->HealthChanged().Unsubscribe(_onHealthChanged);
}

void HealthView::Start() {
    Refresh();
}

void HealthView::Refresh() {
    const float max = _character->MaxHealth();
    // 30 of 120 health fills 0.25 of the bar; a maximum of zero gives an empty bar instead of a
    // division by zero.
    _image->SetFillAmount(max > 0.0f ? _character->Health() / max : 0.0f);
}

}  // namespace game
