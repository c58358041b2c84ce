#include "Plugins/App/Loader/PlayerSettings.h"

#include "Engine/Content/ContentDocument.h"

namespace game {

namespace {

WeaponReserve ReadReserve(engine::ContentReader& reader) {
    return WeaponReserve{reader.RequiredString("Id"),
                         reader.RequiredInt("Reserve", engine::Limits::AtLeast(0))};
}

}  // namespace

PlayerSettings PlayerSettings::Load(const std::filesystem::path& file) {
    return engine::ContentDocument::Load(file, file.string()).Read([](engine::ContentReader& reader) {
        PlayerSettings settings;
        settings.appearance = reader.String("Appearance", settings.appearance);
        settings.weapons = reader.Array("Weapons", ReadReserve, engine::CountLimits::AtLeast(1));
        settings.debugWeapons = reader.Array("DebugWeapons", ReadReserve);
        return settings;
    });
}

}  // namespace game
