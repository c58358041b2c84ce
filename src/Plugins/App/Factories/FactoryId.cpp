/*
 * Builds an id from its asset, offering the file's stem as the fallback name: "a/rifle.json" gives
 * "rifle".
 */
#include "Plugins/App/Factories/FactoryId.h"

#include "Engine/Content/ContentReader.h"

#include <filesystem>

namespace game::factories {

FactoryId FactoryId::Read(engine::ContentReader& reader) {
    return FactoryId(reader.String("id", std::filesystem::path(reader.File()).stem().string()));
}

}  // namespace game::factories
