/*
 * Moves a crosshair towards the projected point the gun's muzzle faces. TargetPosition decides
 * each frame whether there is such a point; LateUpdate hides the image when there is none and
 * otherwise eases it there. _isDirty marks that the image has no valid place to glide from, so the
 * next visible frame puts it straight on the target.
 */
#include "Plugins/App/UI/CrosshairImage.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/UI/WorldToCanvas.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Settings/AutoAimSettings.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Image.h"

namespace game {

CrosshairImage::CrosshairImage(engine::Image* image, Settings settings) : _settings(settings), _image(image) {
    if (image == nullptr) throw engine::ArgumentNullException("image");
    if (image->Parent() == nullptr)
        throw engine::ArgumentException("The crosshair needs a parent rectangle.", "image");
}

void CrosshairImage::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _characterArsenal = &player->Get<CharacterArsenal>();
    // May be null, unlike the arsenal; TargetPosition then treats the player as on foot.
    _characterInVehicle = player->GetGameObject().GetComponentInChildren<CharacterInVehicle>();
    _parentRect = _image->Parent();
    _image->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
}

void CrosshairImage::OnEnable() {
    _isDirty = true;
}

std::optional<glm::vec2> CrosshairImage::TargetPosition() const {
    if (AutoAimSettings::On()) return std::nullopt;
    Weapon* weapon = nullptr;
    if (!_characterArsenal->TryGetEquippedWeapon(weapon)) return std::nullopt;
    const Gun* gun = dynamic_cast<const Gun*>(weapon);
    float remaining = 0.0f;
    // The null test comes first, so the reload query runs only on a real gun. The time itself is
    // not used, just whether a reload is running.
    if (gun == nullptr || gun->TryGetRemainingReloadTime(remaining)) return std::nullopt;
    if (_characterInVehicle != nullptr && _characterInVehicle->State() != PassengerState::Outside)
        return std::nullopt;
    const engine::Transform& muzzle = gun->ShootFrom();
    // The point lies on the muzzle's forward line, with no test for what stands in between: a
    // range of 50 and a coefficient of 0.5 put it 25 units out. The projection can also yield
    // nothing, which hides the crosshair like the checks above.
    return WorldToCanvas(
        *_parentRect,
        muzzle.Position() + muzzle.Forward() * (gun->MaxDistance() * _settings.distanceCoefficient));
}

void CrosshairImage::LateUpdate() {
    const std::optional<glm::vec2> target = TargetPosition();
    if (!target) {
        _image->SetEnabled(false);
        // Both resets matter for the next appearance: the flag skips the glide from the old place,
        // and the zero velocity keeps the earlier motion out of the first damped step after it.
        _isDirty = true;
        _velocity = glm::vec3(0.0f);
        return;
    }
    const glm::vec2 current = _image->AnchoredPosition();
    // The damping starts from the image's present position and works in three dimensions, so z is
    // held at 0 and dropped again afterwards.
    const glm::vec3 next =
        _isDirty ? glm::vec3(*target, 0.0f)
                 : engine::SmoothDamp(glm::vec3(current, 0.0f), glm::vec3(*target, 0.0f), _velocity,
                                      _settings.dampingTime, GetWorld().GetTime().DeltaTime());
    _image->SetAnchoredPosition({next.x, next.y});
    _image->SetEnabled(true);
    // Cleared only after a position was set, so the next frame has a valid start for its glide.
    _isDirty = false;
}

}  // namespace game
