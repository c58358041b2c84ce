#pragma once

#include "Plugins/App/PickUps/DropSpawnConfig.h"
#include "Plugins/App/PickUps/MedkitConfig.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace engine {
class AssetRegistry;
}

namespace game {

class GunConfig;

// What lies at the city's pickup points (content/pickups/pickups.json): the medkit kinds, the
// spots' drop table, what each spot hides, and the standalone pickups every few points.
struct PickupsSettings {
    // Exactly one of the two is set.
    struct StandalonePickup {
        const MedkitConfig* medkit = nullptr;
        const GunConfig* gun = nullptr;
    };

    std::vector<MedkitConfig> medkits;
    DropSpawnConfig drop;
    // Indices into medkits; a kind may be hidden more than once.
    std::vector<std::size_t> spotMedkits;
    float spotCooldown = 10.0f;
    // Every standaloneEvery-th point holds a standalone pickup (0: none), cycling through the list.
    int standaloneEvery = 0;
    float standaloneCooldown = 120.0f;
    std::vector<StandalonePickup> standalone;

    // Throws engine::ContentError naming the file and field: weights missing or not summing to 1,
    // an unknown medkit or weapon id, a weapon that is not a gun, a medkit id given twice.
    static PickupsSettings Load(const std::filesystem::path& file, const engine::AssetRegistry& registry);

    PickupsSettings() = default;
    // The standalone pickups point into medkits, so a copy would point into the original.
    PickupsSettings(const PickupsSettings&) = delete;
    PickupsSettings& operator=(const PickupsSettings&) = delete;
    PickupsSettings(PickupsSettings&&) = default;
    PickupsSettings& operator=(PickupsSettings&&) = default;
};

}  // namespace game
