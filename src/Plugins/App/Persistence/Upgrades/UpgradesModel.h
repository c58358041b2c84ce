/*
 * Holds three general levels and a list of levels per weapon id, and passes them by name to
 * whichever archive type visits them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Levels bought in the upgrade shop.
struct UpgradesModel {
    static constexpr const char* kTypeName = "UpgradesModel";

    struct WeaponLevel {
        std::string Id;
        std::int32_t Level = 0;

        template <class Archive>
        void Fields(Archive& a) {
            a.Field("Id", Id);
            a.Field("Level", Level);
        }
    };

    std::int32_t MaxAmmoLevel = 0;
    std::int32_t MaxHealthLevel = 0;
    std::int32_t EnduranceLevel = 0;
    // A weapon may have no entry here, which the levels storage reads as level 0.
    std::vector<WeaponLevel> Levels;

    template <class Archive>
    void Fields(Archive& a) {
        a.Field("MaxAmmoLevel", MaxAmmoLevel);
        a.Field("MaxHealthLevel", MaxHealthLevel);
        a.Field("EnduranceLevel", EnduranceLevel);
        a.Field("Levels", Levels);
    }
};

}  // namespace game
