/*
 * Reads the upgrade tables from a content document into three configs, giving the allowed range
 * with each field. Health and endurance are explicit tables with one row per level, while
 * ammunition needs just a level limit and a price coefficient.
 */
#include "Plugins/App/Upgrades/UpgradesSettings.h"

#include "Engine/Content/ContentDocument.h"

namespace game {

namespace {

// Level 0 is what everyone has, so a table needs at least that row; prices never go below 0,
// or buying would hand out money.
engine::CountLimits Levels() {
    return engine::CountLimits::AtLeast(1);
}

std::int64_t ReadPrice(engine::ContentReader& r) {
    return r.RequiredInt64("Price", engine::Limits::AtLeast(0));
}

}  // namespace

UpgradesSettings UpgradesSettings::Load(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read([](engine::ContentReader& r) {
        UpgradesSettings settings;
        settings.health = UpgradeMaxHealthConfig(r.Array(
            "MaxHealth",
            [](engine::ContentReader& level) {
                return UpgradeMaxHealthConfig::HealthPrice{
                    level.RequiredFloat("MaxHealth", engine::Limits::Between(1, 100000)), ReadPrice(level)};
            },
            Levels()));
        settings.endurance = r.Object("Endurance", [](engine::ContentReader& e) {
            auto levels = e.Array(
                "Levels",
                [](engine::ContentReader& level) {
                    // Zero endurance is a valid row, unlike zero maximum health, which starts at
                    // 1.
                    return UpgradeEnduranceConfig::EndurancePrice{
                        level.RequiredFloat("Endurance", engine::Limits::Between(0, 3600)), ReadPrice(level)};
                },
                Levels());
            return UpgradeEnduranceConfig(std::move(levels),
                                          e.Float("DisplayCoefficient", 10.0f, engine::Limits::AtLeast(0)));
        });
        settings.ammo = r.Object("MaxAmmo", [](engine::ContentReader& a) {
            // Both fields may be left out and then fall back to 10 and 10000. The upper bounds
            // keep the numbers manageable: 1e12 times the highest limit, 1000, is 1e15, well
            // inside a 64-bit integer.
            return UpgradeMaxAmmoConfig(a.Int("LevelLimit", 10, engine::Limits::Between(0, 1000)),
                                        a.Int64("PriceCoefficient", 10000, engine::Limits::Between(0, 1e12)));
        });
        return settings;
    });
}

}  // namespace game
