#pragma once

#include "Plugins/Persistence/Serialization/Vector3Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The running play session, so that one cut short by the system can be resumed.
struct SessionModel {
    static constexpr const char* kTypeName = "SessionModel";

    struct Weapon {
        std::string WeaponId;
        std::int32_t Ammo = 0;

        template <class Archive>
        void Fields(Archive& a) {
            a.Field("WeaponId", WeaponId);
            a.Field("Ammo", Ammo);
        }
    };

    bool PositionIsValid = false;
    Vector3Value Position;
    Vector3Value CameraRotation;
    std::int64_t Score = 0;
    std::vector<Weapon> Weapons;
    std::int32_t EquippedWeaponIndex = 0;

    // A finished session: no place to resume and no score; weapons and ammunition stay.
    void Reset() {
        PositionIsValid = false;
        Score = 0;
        Position = {};
        CameraRotation = {};
    }

    template <class Archive>
    void Fields(Archive& a) {
        a.Field("PositionIsValid", PositionIsValid);
        a.Field("Position", Position);
        a.Field("CameraRotation", CameraRotation);
        a.Field("Score", Score);
        a.Field("Weapons", Weapons);
        a.Field("EquippedWeaponIndex", EquippedWeaponIndex);
    }
};

}  // namespace game
