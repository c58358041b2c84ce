/*
 * Loads a firearm kind from content, checking each number against a range, and answers per-level
 * lookups for clip and reserve sizes. Read takes the shared weapon fields first, then the gun's
 * own, and finally settles the ammunition name, which may depend on the asset's file name.
 */
#include "Plugins/App/Weapons/GunConfig.h"

#include "Plugins/App/Shared/CollectionExt.h"

#include "Engine/Content/ContentReader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace game {

namespace {

bool AmmoNameIsPlaceholder(std::string_view name) {
    constexpr std::string_view placeholder = "ammo";
    // Equal lengths are required first, since std::equal reads as many characters from the
    // placeholder as the name has.
    if (name.size() != placeholder.size()) return false;
    // Case is ignored, so "AMMO" matches. The cast matters because std::tolower is undefined for
    // negative char values.
    return std::equal(name.begin(), name.end(), placeholder.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool AmmoNameIsBlank(std::string_view name) {
    // An empty name counts as blank, because all_of is true for an empty range.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::string GunConfig::DefaultAmmoName(std::string_view ammoName, std::string_view assetName) {
    if (AmmoNameIsBlank(ammoName) || AmmoNameIsPlaceholder(ammoName)) return std::string(assetName) + " Ammo";
    return std::string(ammoName);
}

GunConfig GunConfig::Read(engine::ContentReader& reader) {
    GunConfig config;
    config.ReadShared(reader);
    const auto tables = engine::CountLimits::AtLeast(1);
    // A clip holds at least 1 round: at 0, Gun::Reload would see a full clip and the gun could
    // never fire. A reserve of 0 is allowed.
    config._clipSize = reader.IntArray("clipSize", tables, engine::Limits::Between(1, 1000));
    config._maxAmmo = reader.IntArray("maxAmmo", tables, engine::Limits::Between(0, 100000));
    config._pickupProjectilesCount =
        reader.Int("pickupProjectilesCount", 10, engine::Limits::Between(0, 10000));
    config._reloadDuration = reader.Float("reloadDuration", 1.0f, engine::Limits::Between(0, 60));
    config._bulletSpeed = reader.Float("bulletSpeed", 1.0f, engine::Limits::Between(0, 10000));
    config._reloadType = reader.Float("reloadType", 1.0f, engine::Limits::Between(0, 10));
    // The stem drops folders and the last extension, so "guns/rifle.json" without an ammoName
    // gives "rifle Ammo".
    const std::string assetName = std::filesystem::path(reader.File()).stem().string();
    config._ammoName = DefaultAmmoName(reader.String("ammoName", ""), assetName);
    return config;
}

int GunConfig::GetClipSize(int level) const {
    return CollectionExt::GetClosestTo(_clipSize, level);
}
int GunConfig::GetMaxAmmo(int level) const {
    return CollectionExt::GetClosestTo(_maxAmmo, level);
}

}  // namespace game
