#pragma once

#include <string_view>

namespace engine {
class AssetRegistry;
}

namespace game {

class WeaponConfig;

// Where the weapon kinds live below content/: guns in weapons/guns, the rest in weapons/melee.
class WeaponContent {
public:
    static constexpr std::string_view kGunsFolder = "weapons/guns";
    static constexpr std::string_view kMeleeFolder = "weapons/melee";

    static void Register(engine::AssetRegistry& registry);
    // A kind of either folder by id; throws naming "id" when there is none.
    static const WeaponConfig& Get(const engine::AssetRegistry& registry, std::string_view id);
};

}  // namespace game
