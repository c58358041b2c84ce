// Any text handed to any content loader loads or ends in a content error: no other exception,
// no crash, nothing the sanitizers object to.
#include "Plugins/App/Characters/Templates/PersonSettingsLoader.h"
#include "Plugins/App/Characters/Visuals/AppearanceCatalog.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/Loader/PlayerSettings.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Content/ContentDocument.h"
#include "Engine/Content/ContentError.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Only ContentError is caught. Any other exception escapes to the fuzzer and counts as a finding.
// Whatever the reader returns is dropped, since only how it ends matters.
template <typename Read>
void Load(std::string_view text, const char* name, Read read) {
    try {
        engine::ContentDocument::Parse(text, name).Read(read);
    } catch (const engine::ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The length is passed along because the fuzzer's bytes have no terminator, may contain zeros
    // and may be empty.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Each reader gets the same text afresh; a rejection ends inside Load, so the readers after it
    // still run.
    Load(text, "vehicles/car.json", game::ReadCarSettings);
    Load(text, "city.json", game::ReadCityParameters);
    Load(text, "characters/person.json", game::ReadPersonSettings);
    Load(text, "characters/player.json", game::PlayerSettings::Read);
    Load(text, "appearances/appearances.json", game::AppearanceCatalog::Read);
    Load(text, "weapons/guns/gun.json", game::GunConfig::Read);
    Load(text, "weapons/melee/weapon.json", game::WeaponConfig::Read);
    return 0;
}
