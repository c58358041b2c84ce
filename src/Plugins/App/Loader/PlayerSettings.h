#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct WeaponReserve {
    std::string id;
    int reserve = 0;
};

// How the player starts: the look and the weapons owned with their reserve rounds; the debug
// weapons are handed out one by one by the debug key.
struct PlayerSettings {
    std::string appearance = "player";
    std::vector<WeaponReserve> weapons;
    std::vector<WeaponReserve> debugWeapons;

    static PlayerSettings Load(const std::filesystem::path& file);
};

}  // namespace game
