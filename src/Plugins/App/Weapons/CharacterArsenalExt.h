#pragma once

namespace game {

class CharacterArsenal;
class WeaponConfig;

class CharacterArsenalExt {
public:
    // Pickups and rewards: the count is clamped to 0 .. the kind's maximum.
    static void SetProjectilesCountClamped(CharacterArsenal& arsenal, const WeaponConfig& weapon,
                                           int newCount);
};

}  // namespace game
