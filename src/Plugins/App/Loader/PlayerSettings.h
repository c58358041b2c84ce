#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class AssetRegistry;
class ContentReader;
}  // namespace engine

namespace game {

class AppearanceCatalog;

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

    static PlayerSettings Read(engine::ContentReader& reader);
    static PlayerSettings Load(const std::filesystem::path& file);
    // Throws a content error naming the file and field of the first id that names nothing.
    void CheckReferences(const engine::AssetRegistry& registry, const AppearanceCatalog& appearances,
                         const std::filesystem::path& file) const;
};

}  // namespace game
