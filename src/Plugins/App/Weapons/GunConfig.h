#pragma once

#include "Plugins/App/Weapons/WeaponConfig.h"

namespace game {

// A firearm kind: clip and reserve limits per level, reload, projectile speed and ammunition name.
class GunConfig final : public WeaponConfig {
public:
    GunConfig() = default;

    static GunConfig Read(engine::ContentReader& reader);
    // A blank name, or the placeholder "ammo", becomes the asset's name followed by " Ammo".
    static std::string DefaultAmmoName(std::string_view ammoName, std::string_view assetName);

    int GetClipSize(int level) const;
    int GetMaxAmmo(int level) const;
    int PickupProjectilesCount() const { return _pickupProjectilesCount; }
    float ReloadDuration() const { return _reloadDuration; }
    float BulletSpeed() const { return _bulletSpeed; }
    float ReloadType() const { return _reloadType; }
    const std::string& AmmoName() const { return _ammoName; }

    void SetClipSize(std::vector<int> clipSize) { _clipSize = std::move(clipSize); }
    void SetMaxAmmo(std::vector<int> maxAmmo) { _maxAmmo = std::move(maxAmmo); }
    void SetPickupProjectilesCount(int count) { _pickupProjectilesCount = count; }
    void SetReloadDuration(float seconds) { _reloadDuration = seconds; }
    void SetBulletSpeed(float speed) { _bulletSpeed = speed; }
    void SetReloadType(float type) { _reloadType = type; }
    void SetAmmoName(std::string name) { _ammoName = std::move(name); }

private:
    std::vector<int> _clipSize{30};
    std::vector<int> _maxAmmo{30};
    int _pickupProjectilesCount = 10;
    float _reloadDuration = 1.0f;
    float _bulletSpeed = 1.0f;
    float _reloadType = 1.0f;
    std::string _ammoName = "Ammo";
};

}  // namespace game
