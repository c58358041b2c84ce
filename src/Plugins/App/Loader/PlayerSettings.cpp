/*
 * Reads how the player starts from a content document and checks the ids in it. Load parses the
 * file through Read, which looks only at fields and their limits. CheckReferences is a step of its
 * own because it needs the registry and the appearances, so it must be called once those are
 * loaded.
 */
#include "Plugins/App/Loader/PlayerSettings.h"

#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"

namespace game {

namespace {

// A reserve of 0 is accepted, a negative one is refused.
WeaponReserve ReadReserve(engine::ContentReader& reader) {
    return WeaponReserve{reader.RequiredString("Id"),
                         reader.RequiredInt("Reserve", engine::Limits::AtLeast(0))};
}

}  // namespace

PlayerSettings PlayerSettings::Read(engine::ContentReader& reader) {
    PlayerSettings settings;
    // The default goes in as the fallback, so a document without the field keeps the look
    // "player".
    settings.appearance = reader.String("Appearance", settings.appearance);
    // At least one weapon is demanded; the debug list below has no such limit and may be empty.
    settings.weapons = reader.Array("Weapons", ReadReserve, engine::CountLimits::AtLeast(1));
    settings.debugWeapons = reader.Array("DebugWeapons", ReadReserve);
    return settings;
}

PlayerSettings PlayerSettings::Load(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read(&PlayerSettings::Read);
}

void PlayerSettings::CheckReferences(const engine::AssetRegistry& registry,
                                     const AppearanceCatalog& appearances,
                                     const std::filesystem::path& file) const {
    if (appearances.Find(appearance) == nullptr)
        throw engine::ContentError(file.string(), "Appearance", "no appearance with id '" + appearance + "'");
    const auto check = [&](const std::vector<WeaponReserve>& list, const char* field) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The lookup is made only for its exception, which knows nothing of the file. It is
            // turned into an error with the place: an unknown id in the second entry of Weapons is
            // reported at "Weapons[1].Id".
            try {
                WeaponContent::Get(registry, list[i].id);
            } catch (const engine::ArgumentException&) {
                throw engine::ContentError(file.string(),
                                           std::string(field) + "[" + std::to_string(i) + "].Id",
                                           "no weapon kind with id '" + list[i].id + "'");
            }
        }
    };
    check(weapons, "Weapons");
    check(debugWeapons, "DebugWeapons");
}

}  // namespace game
