#include "Plugins/App/UI/CrosshairImage.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Vector.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Image.h"

namespace game {

CrosshairImage::CrosshairImage(engine::Image* image, Settings settings)
    : _settings(std::move(settings)), _image(image) {
    if (image == nullptr) throw engine::ArgumentNullException("image");
    if (image->Parent() == nullptr)
        throw engine::ArgumentException("The crosshair needs a parent rectangle.", "image");
}

void CrosshairImage::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _characterArsenal = &player->Get<CharacterArsenal>();
    _characterInVehicle = player->GetGameObject().GetComponentInChildren<CharacterInVehicle>();
    _parentRect = _image->Parent();
    _image->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
}

void CrosshairImage::OnEnable() {
    _isDirty = true;
}

std::optional<glm::vec2> CrosshairImage::TargetPosition() const {
    if (_settings.autoAimOn && _settings.autoAimOn()) return std::nullopt;
    Weapon* weapon = nullptr;
    if (!_characterArsenal->TryGetEquippedWeapon(weapon)) return std::nullopt;
    const Gun* gun = dynamic_cast<const Gun*>(weapon);
    float remaining = 0.0f;
    if (gun == nullptr || gun->TryGetRemainingReloadTime(remaining)) return std::nullopt;
    if (_characterInVehicle != nullptr && _characterInVehicle->State() != PassengerState::Outside)
        return std::nullopt;
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || camera->PixelWidth() <= 0 || camera->PixelHeight() <= 0) return std::nullopt;
    const engine::Transform& muzzle = gun->ShootFrom();
    const glm::vec3 point =
        muzzle.Position() + muzzle.Forward() * (gun->MaxDistance() * _settings.distanceCoefficient);
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    // Behind the eye the projection comes out mirrored: there is nothing to aim at.
    if (!(screen.z > 0.0f)) return std::nullopt;
    const glm::vec2 viewport{screen.x / static_cast<float>(camera->PixelWidth()),
                             1.0f - screen.y / static_cast<float>(camera->PixelHeight())};
    return viewport * _parentRect->Size();
}

void CrosshairImage::Update() {
    const std::optional<glm::vec2> target = TargetPosition();
    if (!target) {
        _image->SetEnabled(false);
        _isDirty = true;
        _velocity = glm::vec3(0.0f);
        return;
    }
    const glm::vec2 current = _image->AnchoredPosition();
    const glm::vec3 next =
        _isDirty ? glm::vec3(*target, 0.0f)
                 : engine::SmoothDamp(glm::vec3(current, 0.0f), glm::vec3(*target, 0.0f), _velocity,
                                      _settings.dampingTime, GetWorld().GetTime().DeltaTime());
    _image->SetAnchoredPosition({next.x, next.y});
    _image->SetEnabled(true);
    _isDirty = false;
}

}  // namespace game
