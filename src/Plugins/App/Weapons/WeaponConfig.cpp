/*
 * Loads the data common to weapon kinds and answers for it by level. Read builds a plain config
 * through ReadShared, which derived configs can call for the common fields. The tables may differ
 * in length, and each getter picks the entry closest to the level asked for, so damage {10, 15,
 * 20} gives 20 at level 5.
 */
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Plugins/App/Shared/CollectionExt.h"

#include "Engine/Content/ContentReader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace game {

namespace {

std::string Trimmed(std::string_view text) {
    // std::isspace is undefined for negative char values, so the characters go in as unsigned
    // char.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::string WeaponConfig::DefaultId(std::string_view assetName) {
    std::string id = Trimmed(assetName);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

WeaponConfig WeaponConfig::Read(engine::ContentReader& reader) {
    WeaponConfig config;
    config.ReadShared(reader);
    return config;
}

void WeaponConfig::ReadShared(engine::ContentReader& reader) {
    const std::string assetName = std::filesystem::path(reader.File()).stem().string();
    _id = Trimmed(reader.String("id", ""));
    // An id of blanks trims to nothing and counts as missing: an asset file with the stem "Heavy
    // Rifle" then gets "heavy rifle". An id that is given keeps its case.
    if (_id.empty()) _id = DefaultId(assetName);
    _icon = reader.String("icon", "");
    // One entry or more per table leaves the getters something to return at any level and keeps
    // LevelLimit, the price count minus one, from falling below zero.
    const auto tables = engine::CountLimits::AtLeast(1);
    // Zero passes too, so a kind may cost nothing.
    const auto positive = engine::Limits::AtLeast(0);
    _prices = reader.IntArray("prices", tables, positive);
    _damage = reader.FloatArray("damage", tables, engine::Limits::Between(0, 100000));
    _cooldown = reader.FloatArray("cooldown", tables, engine::Limits::Between(0, 60));
    // Casts are cut at 10 km anyway.
    _maxDistance = reader.FloatArray("maxDistance", tables, engine::Limits::Between(0, 10000));
    _displayedFirerate = reader.FloatArray("displayedFirerate", tables, positive);
}

int WeaponConfig::GetPrice(int level) const {
    return CollectionExt::GetClosestTo(_prices, level);
}
float WeaponConfig::GetDamage(int level) const {
    return CollectionExt::GetClosestTo(_damage, level);
}
float WeaponConfig::GetCooldown(int level) const {
    return CollectionExt::GetClosestTo(_cooldown, level);
}
float WeaponConfig::GetMaxDistance(int level) const {
    return CollectionExt::GetClosestTo(_maxDistance, level);
}
float WeaponConfig::GetDisplayedFirerate(int level) const {
    return CollectionExt::GetClosestTo(_displayedFirerate, level);
}

}  // namespace game
