/*
 * Places a marker image over the aiming aid's current target, once per frame. Awake finds the
 * player's arsenal and the aid; LateUpdate then asks the aid for its pick, projects it into the
 * marker's parent rectangle and shows or hides the image by whether a position came out.
 */
#include "Plugins/App/UI/AimMarkerView.h"

#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/UI/WorldToCanvas.h"
#include "Plugins/App/Weapons/AimWeights/AimAtNearestTarget.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Image.h"

namespace game {

AimMarkerView::AimMarkerView(engine::Image* marker) : _marker(marker) {
    if (marker == nullptr) throw engine::ArgumentNullException("marker");
    // LateUpdate dereferences the parent whenever there is a target, so a marker without one is
    // refused here.
    if (marker->Parent() == nullptr)
        throw engine::ArgumentException("The marker needs a parent rectangle.", "marker");
}

void AimMarkerView::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _arsenal = &player->Get<CharacterArsenal>();
    ValidationExtensions::RequireAnywhere(this, _aim);
    // Pins both anchors to the parent's lower-left corner, the origin the projected positions are
    // measured from.
    _marker->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
}

void AimMarkerView::LateUpdate() {
    // The aid keeps its last pick while it may not search; the marker is for a gun it aims.
    const ITarget* target =
        AutoAimSettings::On() && dynamic_cast<Gun*>(&_arsenal->EquippedWeapon()) != nullptr ? _aim->Nearest()
                                                                                            : nullptr;
    // Empty in two cases, no target or a target the projection gives no position for; both hide
    // the marker.
    const std::optional<glm::vec2> at =
        target != nullptr ? WorldToCanvas(*_marker->Parent(), target->WorldPosition()) : std::nullopt;
    _marker->SetEnabled(at.has_value());
    if (at) _marker->SetAnchoredPosition(*at);
}

}  // namespace game
