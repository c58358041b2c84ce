/*
 * Reads the pickup settings from a content document and checks them as it goes. Load takes the
 * medkit kinds first, because the spot and standalone sections name them by id, and MedkitIndex
 * turns each id into a position. ReadDrop builds the drop table, and ReadGun resolves weapon ids
 * through the asset registry. Problems are reported through the reader's Fail under the key
 * concerned, and the code after such a call counts on it not returning.
 */
#include "Plugins/App/PickUps/PickupsSettings.h"

#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Keeps the id beside the health amount while loading; the finished settings refer to medkits by
// index or pointer instead.
struct MedkitKind {
    std::string id;
    int hpCount = 1;
};

std::size_t MedkitIndex(engine::ContentReader& r, std::string_view key, const std::vector<MedkitKind>& kinds,
                        const std::string& id) {
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [&](const MedkitKind& k) { return k.id == id; });
    if (found == kinds.end()) r.Fail(key, "no medkit '" + id + "'");
    // Valid for settings.medkits too, as Load adds one config per kind in the same order.
    return static_cast<std::size_t>(found - kinds.begin());
}

const GunConfig& ReadGun(engine::ContentReader& r, std::string_view key,
                         const engine::AssetRegistry& registry) {
    const std::string id = r.RequiredString(key);
    const WeaponConfig* kind = nullptr;
    try {
        kind = &WeaponContent::Get(registry, id);
    } catch (const engine::ArgumentException&) {
        // Reports the registry's exception as a content error on this key, so the message points
        // into the file.
        r.Fail(key, "no weapon '" + id + "'");
    }
    const auto* gun = dynamic_cast<const GunConfig*>(kind);
    if (gun == nullptr) r.Fail(key, "'" + id + "' is not a gun");
    return *gun;
}

DropSpawnConfig ReadDrop(engine::ContentReader& r, const engine::AssetRegistry& registry) {
    DropSpawnConfig drop;
    drop.MedkitDrop = r.Array(
        "MedkitDrop",
        [](engine::ContentReader& band) {
            return DropSpawnConfig::MedkitDropChances{
                band.RequiredFloat("MinHpPercentage", engine::Limits::Between(0, 1)),
                band.RequiredFloat("MedKitDropChance", engine::Limits::Between(0, 1))};
        },
        engine::CountLimits::AtLeast(1));
    // The spot takes the first band the player's health reaches: highest first.
    std::stable_sort(drop.MedkitDrop.begin(), drop.MedkitDrop.end(),
                     [](const auto& a, const auto& b) { return a.MinHpPercentage > b.MinHpPercentage; });
    drop.WeaponDrop = r.Array("WeaponDrop", [&](engine::ContentReader& weight) {
        const GunConfig& gun = ReadGun(weight, "Weapon", registry);
        return DropSpawnConfig::WeaponDropChances{
            &gun, weight.RequiredFloat("DropChance", engine::Limits::Between(0, 1))};
    });
    // Checked before the sum, which would otherwise be 0 and give a misleading message.
    if (drop.WeaponDrop.empty()) r.Fail("WeaponDrop", "This value must be set");
    float sum = 0.0f;
    for (const auto& weight : drop.WeaponDrop) sum += weight.DropChance;
    // Decimal weights are rarely exact as floats: ten times 0.1 adds up to slightly over 1 and has
    // to pass. Three times 0.333 gives 0.999 and is refused.
    constexpr float kSumTolerance = 1e-4f;
    if (sum > 1.0f + kSumTolerance) r.Fail("WeaponDrop", "Sum of Probabilities is more than 1");
    if (std::fabs(sum - 1.0f) > kSumTolerance) r.Fail("WeaponDrop", "Sum of Probabilities is not equal 1");
    // Looks for each gun among the entries before it. A spot uses the first weight it finds for a
    // kind, so a second one would count in the sum yet never be used.
    for (auto it = drop.WeaponDrop.begin(); it != drop.WeaponDrop.end(); ++it) {
        if (std::any_of(drop.WeaponDrop.begin(), it,
                        [&](const auto& w) { return w.WeaponConfig == it->WeaponConfig; }))
            r.Fail("WeaponDrop", "'" + it->WeaponConfig->Id() + "' is weighted twice");
    }
    drop.CooldownTime = r.Float("CooldownTime", 10.0f, engine::Limits::Between(0, 3600));
    return drop;
}

}  // namespace

PickupsSettings PickupsSettings::Load(const std::filesystem::path& file,
                                      const engine::AssetRegistry& registry) {
    return engine::ContentDocument::Load(file, file.string()).Read([&](engine::ContentReader& r) {
        PickupsSettings settings;
        const std::vector<MedkitKind> kinds = r.Array(
            "Medkits",
            [](engine::ContentReader& medkit) {
                return MedkitKind{medkit.RequiredString("Id"),
                                  medkit.RequiredInt("HpCount", engine::Limits::Between(1, 100000))};
            },
            engine::CountLimits::AtLeast(1));
        for (auto it = kinds.begin(); it != kinds.end(); ++it) {
            // MedkitIndex returns the first match, so a repeated id would leave the later medkit
            // out of reach.
            if (std::any_of(kinds.begin(), it, [&](const MedkitKind& k) { return k.id == it->id; }))
                r.Fail("Medkits", "'" + it->id + "' is given twice");
            settings.medkits.emplace_back(it->hpCount);
        }
        settings.drop = r.Object("Drop", [&](engine::ContentReader& d) { return ReadDrop(d, registry); });
        r.Object("Spot", [&](engine::ContentReader& spot) {
            for (const std::string& id : spot.StringArray("Medkits"))
                settings.spotMedkits.push_back(MedkitIndex(spot, "Medkits", kinds, id));
            settings.spotCooldown = spot.Float("LocalCooldown", 10.0f, engine::Limits::Between(0, 3600));
        });
        r.Object("Standalone", [&](engine::ContentReader& standalone) {
            settings.standaloneEvery = standalone.Int("Every", 0, engine::Limits::Between(0, 1000));
            settings.standaloneCooldown =
                standalone.Float("Cooldown", 120.0f, engine::Limits::Between(0, 36000));
            const auto entries = standalone.Array("Pickups", [&](engine::ContentReader& entry) {
                // Equal answers mean that both keys are given or neither is; exactly one is
                // allowed.
                if (entry.Has("Medkit") == entry.Has("Weapon"))
                    entry.Fail("Medkit", "give either a Medkit or a Weapon");
                if (entry.Has("Medkit")) {
                    const std::size_t index =
                        MedkitIndex(entry, "Medkit", kinds, entry.RequiredString("Medkit"));
                    // Spelled out in full so that both returns of the lambda have the same type.
                    return std::pair<std::optional<std::size_t>, const GunConfig*>(index, nullptr);
                }
                return std::pair<std::optional<std::size_t>, const GunConfig*>(
                    std::nullopt, &ReadGun(entry, "Weapon", registry));
            });
            // An Every of 0 turns standalone pickups off, and then an empty list is fine.
            if (settings.standaloneEvery > 0 && entries.empty())
                standalone.Fail("Pickups", "standalone pickups every " +
                                               std::to_string(settings.standaloneEvery) +
                                               " points need at least one entry");
            // Pointers into medkits are taken only now that the vector is complete, since growing
            // it could move the elements. Moving the settings out keeps them valid, because a
            // moved vector hands over its storage.
            for (const auto& [medkit, gun] : entries)
                settings.standalone.push_back({medkit ? &settings.medkits[*medkit] : nullptr, gun});
        });
        return settings;
    });
}

}  // namespace game
